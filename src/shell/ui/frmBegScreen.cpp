#include "shell/ui/frmBegScreen.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

#include "platform/Ansi.h"
#include "services/WebLinks.h"
#include "shell/About.h"
#include "store/Host.h"
#include "store/ProgramInfo.h"
#include "store/Shared.h"

namespace {

// The picture size is also the window's fixed size, so the pixmap fills the whole window.
constexpr int kPictureWidth = 566;
constexpr int kPictureHeight = 410;
// The y where the sky ends and the paper panel begins; the gold strip Label3 sits in the 4 pixels
// just above it.
constexpr int kPanelTop = 262;

const QColor kNight(16, 36, 62);
const QColor kDusk(33, 64, 99);
const QColor kTurf(46, 125, 50);
const QColor kTurfLight(56, 142, 60);
const QColor kGold(232, 180, 60);
const QColor kPaper(246, 243, 234);
const QColor kInk(40, 40, 40);

// Draws 47-pixel stripes in two alternating greens from y 168 to 254, a white line down the middle
// of each (x 23, 70, 117, ...), and short ticks every 22 pixels on every other line.
void DrawField(QPainter& p) {
    const int top = 168;
    const int height = 86;
    // The last stripe starts at x 564 and runs past the 566-pixel width; the painter clips it to
    // the pixmap.
    for (int i = 0, x = 0; x < kPictureWidth; ++i, x += 47)
        p.fillRect(x, top, 47, height, i % 2 ? kTurf : kTurfLight);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    for (int x = 23; x < kPictureWidth; x += 47)
        p.drawLine(x, top + 6, x, top + height - 6);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    for (int x = 23; x < kPictureWidth; x += 47 * 2)
        for (int y = top + 20; y < top + height - 12; y += 22)
            p.drawLine(x - 6, y, x + 6, y);
}

// Works in local coordinates around centre, turned 24 degrees; save and restore keep that
// transform out of later drawing. The ball is two cubic curves spanning x -58 to 58, and the laces
// are a bar with five ticks at x -12, -6, 0, 6 and 12.
void DrawFootball(QPainter& p, QPointF centre) {
    p.save();
    p.translate(centre);
    p.rotate(-24);
    QPainterPath ball;
    ball.moveTo(-58, 0);
    ball.cubicTo(-30, -38, 30, -38, 58, 0);
    ball.cubicTo(30, 38, -30, 38, -58, 0);
    QLinearGradient leather(0, -30, 0, 30);
    leather.setColorAt(0, QColor(150, 84, 44));
    leather.setColorAt(1, QColor(96, 48, 22));
    p.setPen(QPen(QColor(60, 28, 10), 2));
    p.setBrush(leather);
    p.drawPath(ball);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-48, -9), QPointF(-40, 9));
    p.drawLine(QPointF(48, -9), QPointF(40, 9));
    p.drawLine(QPointF(-18, -5), QPointF(18, -5));
    for (int x = -12; x <= 12; x += 6)
        p.drawLine(QPointF(x, -10), QPointF(x, 0));
    p.restore();
}

// The company's mark: a gold ring around a stylised wing, with the name beside it.
void DrawMakerMark(QPainter& p, QPoint at) {
    // save and restore keep the translation to at from moving the rest of the picture.
    p.save();
    p.translate(at);
    p.setPen(QPen(kNight, 3));
    p.setBrush(kGold);
    p.drawEllipse(QPoint(22, 22), 20, 20);
    QPainterPath wing;
    wing.moveTo(8, 28);
    wing.quadTo(20, 6, 36, 12);
    wing.quadTo(24, 16, 22, 30);
    wing.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kNight);
    p.drawPath(wing);
    p.setPen(kNight);
    QFont name("Liberation Serif", 13, QFont::Bold);
    p.setFont(name);
    p.drawText(QPoint(50, 20), "Corvane");
    name.setPointSize(10);
    name.setBold(false);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.drawText(QPoint(50, 38), "SOFTWARE");
    p.restore();
}

}  // namespace

QPixmap AboutPicture() {
    // The pixmap starts uninitialised, but the sky (y 0 to 262) and the paper panel (262 to 410)
    // cover its full width, so every pixel is painted.
    QPixmap picture(kPictureWidth, kPictureHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPanelTop);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kDusk);
    p.fillRect(0, 0, kPictureWidth, kPanelTop, sky);
    DrawField(p);
    DrawFootball(p, QPointF(462, 84));

    p.setPen(Qt::white);
    QFont title("Liberation Serif", 38, QFont::Bold);
    title.setItalic(true);
    p.setFont(title);
    p.drawText(QPoint(28, 78), "Tallyard");
    QFont subtitle("Liberation Sans", 20);
    p.setFont(subtitle);
    p.drawText(QPoint(34, 118), "for Football");
    p.setPen(kGold);
    QFont version("Liberation Sans", 12, QFont::Bold);
    p.setFont(version);
    p.drawText(QPoint(34, 148), QString("Version %1.%2").arg(kVersionMajor).arg(kVersionMinor));

    p.fillRect(0, kPanelTop, kPictureWidth, kPictureHeight - kPanelTop, kPaper);
    DrawMakerMark(p, QPoint(372, 282));
    return picture;
}

// The window is fixed to the picture's size, and its children are placed by absolute geometry over
// the painted picture.
frmBegScreen::frmBegScreen() : ChildForm(0) {
    setFixedSize(kPictureWidth, kPictureHeight);
    setWindowTitle(QString());
    picture_ = AboutPicture();

    auto label = [this](const QString& text, QRect where) {
        auto* l = new QLabel(text, this);
        l->setGeometry(where);
        l->setStyleSheet("color: #282828;");
        return l;
    };
    LabelCopyright = label("Copyright", QRect(24, 278, 330, 20));
    LabelBuild = label("Build:", QRect(24, 300, 330, 20));
    Label1 = label(QString(), QRect(24, 334, 330, 20));
    Label7 = label(QString(), QRect(24, 356, 330, 20));
    // The two link labels get link styling and a hand cursor, and this form filters their events
    // so clicks on them reach eventFilter.
    for (QLabel* link : {Label1, Label7}) {
        link->setStyleSheet("color: #1a4fa0; text-decoration: underline;");
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    Label3 = new QLabel(this);
    Label3->setGeometry(0, kPanelTop - 4, kPictureWidth, 4);
    Label3->setStyleSheet("background-color: #e8b43c;");

    cmdOK = new QPushButton("OK", this);
    cmdOK->setGeometry(466, 366, 80, 28);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // OK is both the cancel and the default button, so Escape and Enter both close the window.
    SetCancelButton(cmdOK);
    SetDefaultButton(cmdOK);
}

void frmBegScreen::Form_Load() {
    LabelCopyright->setText(FromAnsi(CopyrightLine(CurrentYear())));
    LabelBuild->setText(FromAnsi(BuildLine()));
    Label1->setText(FromAnsi(kMakerWebSite));
    Label7->setText(FromAnsi(kMakerMailAddress));
    // The window is centred in the main window once its frame is there, when it is first shown.
    centerOnShow_ = true;
}

void frmBegScreen::showEvent(QShowEvent* event) {
    ChildForm::showEvent(event);
    // One-shot flag: only the first show after Form_Load centres the window, and later shows keep
    // its place.
    if (centerOnShow_) {
        centerOnShow_ = false;
        CenterForm(*this);
    }
}

void frmBegScreen::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

bool frmBegScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on a link label is consumed (return true); every other event goes
    // on to the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label1) {
            Label1_Click();
            return true;
        }
        if (watched == Label7) {
            Label7_Click();
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void frmBegScreen::OpenLink(QLabel* label, const std::string& address) {
    // ProcessEvents and WebPage can let other events run; if the label is destroyed meanwhile, the
    // QPointer turns null and the cursor is not touched.
    QPointer<QLabel> guard(label);
    label->setCursor(Qt::WaitCursor);
    // Lets the wait cursor appear before WebPage is called.
    host().ProcessEvents();
    WebPage(address);
    if (guard) guard->setCursor(Qt::PointingHandCursor);
}

void frmBegScreen::Label1_Click() {
    OpenLink(Label1, kMakerWebSite);
}

void frmBegScreen::Label7_Click() {
    // The mailto: prefix makes the mail address a link for the same opener used for the web site.
    OpenLink(Label7, std::string("mailto:") + kMakerMailAddress);
}

void frmBegScreen::cmdOK_Click() {
    Unload();
    if (Vars().NoRecenter) Vars().NoRecenter = false;
}
