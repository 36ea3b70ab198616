#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QVBoxLayout>
#include <deque>

#include "platform/FormBehaviour.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"
#include "store/Shared.h"

namespace {

QPointer<QMdiArea> childArea;
std::deque<ModalScript> modalScripts;
std::function<int(QDialog&)> modalFallback;

void AddKey(QWidget* owner, const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, owner);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
}

// The title bar of a frame without a system menu, drawn with the window's icon where the system
// menu would be, and still without a close box.
class TitleIconStyle : public QProxyStyle {
  public:
    // One for the program; the frames that use it do not own it.
    static TitleIconStyle* Shared() {
        static QPointer<TitleIconStyle> style;
        if (!style) {
            style = new TitleIconStyle;
            style->setParent(qApp);
        }
        return style;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_TitleBar) {
            if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
                QStyleOptionTitleBar withIcon(*bar);
                withIcon.titleBarFlags |= Qt::WindowSystemMenuHint;
                withIcon.subControls &= ~SC_TitleBarCloseButton;
                QProxyStyle::drawComplexControl(control, &withIcon, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

// Forgets the sizes every layout of a window has worked out: its own, the layouts inside it and
// those of the controls inside it (a frame's), and the sizes a layout keeps of a control whose
// size its own layout gives. A text set before the window was first shown leaves them as they
// were.
void InvalidateAll(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->layout()) control->updateGeometry();
    }
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->invalidate();
}

}  // namespace

void SetChildArea(QMdiArea* area) {
    childArea = area;
}
QMdiArea* ChildArea() {
    return childArea;
}

std::map<std::type_index, ChildForm*>& LoadedForms() {
    static std::map<std::type_index, ChildForm*> forms;
    return forms;
}

ChildForm* FindByFlag(int flag) {
    for (auto& [type, form] : LoadedForms()) {
        if (form->Flag() == flag) return form;
    }
    return nullptr;
}

ChildForm::ChildForm(int flag) : flag_(flag) {
    InstallFormBehaviour();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { DrawDefault(now); });
}

ChildForm::~ChildForm() {
    // The focus moves while the controls go: no longer this window's business.
    disconnect(focusWatch_);
    for (auto it = LoadedForms().begin(); it != LoadedForms().end(); ++it) {
        if (it->second == this) {
            LoadedForms().erase(it);
            break;
        }
    }
}

void ChildForm::RunLoad() {
    // The frame exists (hidden) before Form_Load runs, so that Load can place the window.
    if (QMdiArea* area = ChildArea()) {
        // Without the system menu the frame has no close box, and its Close command (Ctrl+W,
        // Ctrl+F4) is disabled.
        const Qt::WindowFlags closing =
            noCloseBox_ ? Qt::WindowFlags() : Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        frame_ = area->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | closing);
        if (noCloseBox_) frame_->setStyle(TitleIconStyle::Shared());
        frame_->setAttribute(Qt::WA_DeleteOnClose, false);
        frame_->installEventFilter(this);
        frame_->hide();
        frame_->adjustSize();
    }
    if (flag_) Vars().FormLoaded[flag_] = true;
    Form_Load();
}

void ChildForm::Show() {
    if (unloading_) return;
    // The control the window gave the focus while loading, before the frame's activation picks
    // one of its own.
    QPointer<QWidget> chosen = focusWidget();
    if (frame_) {
        // Texts set while loading may need more room than the frame was given before (a layout
        // takes no note of its controls' changes before it is first shown).
        if (!frame_->isVisible()) {
            InvalidateAll(*this);
            const QSize border = frame_->size() - size();
            frame_->resize(frame_->size().expandedTo(minimumSizeHint() + border));
        }
        WidenForWholeTitle(*frame_);
        frame_->show();
        frame_->raise();
        ChildArea()->setActiveSubWindow(frame_);
    } else {
        show();
    }
    TakeFocus(chosen);
}

namespace {

bool TakesFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

void ChildForm::SetTabOrder(const std::vector<QWidget*>& order) {
    // Qt keeps the tab order as a ring, so the order alone does not tell which control comes
    // first: the window remembers it.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    firstControl_ = order.empty() ? nullptr : order.front();
}

void ChildForm::TakeFocus(QWidget* chosen) {
    QWidget* target = chosen;
    if (!TakesFocus(target) || !isAncestorOf(target)) target = firstControl_;
    if (!TakesFocus(target) || !isAncestorOf(target)) {
        target = nullptr;
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (isAncestorOf(w) && TakesFocus(w)) {
                target = w;
                break;
            }
        }
    }
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool ChildForm::Unload() {
    if (unloading_) return true;
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) return false;
    unloading_ = true;
    if (flag_) Vars().FormLoaded[flag_] = false;
    auto& forms = LoadedForms();
    auto it = forms.find(std::type_index(typeid(*this)));
    if (it != forms.end() && it->second == this) forms.erase(it);
    if (frame_) {
        frame_->hide();
        frame_->deleteLater();
    } else {
        hide();
        deleteLater();
    }
    return true;
}

void ChildForm::SetNoCloseBox() {
    noCloseBox_ = true;
}

void ChildForm::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
    AddKey(this, QKeySequence(Qt::Key_Escape), [this] { CloseBox(); });
}

void ChildForm::SetDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    // A focused push button takes Enter itself (InstallFormBehaviour); everywhere else in the
    // window Enter is this shortcut.
    AddKey(this, QKeySequence(Qt::Key_Return), [this] { PressDefault(); });
    AddKey(this, QKeySequence(Qt::Key_Enter), [this] { PressDefault(); });
    DrawDefault(QApplication::focusWidget());
}

void ChildForm::PressDefault() {
    if (defaultButton_ && defaultButton_->isEnabled()) defaultButton_->click();
}

void ChildForm::DrawDefault(QWidget* focus) {
    auto* focused = qobject_cast<QPushButton*>(focus);
    QPushButton* drawn = focused && isAncestorOf(focused) ? focused : defaultButton_.data();
    if (drawn == drawnDefault_) return;
    if (drawnDefault_) drawnDefault_->setDefault(false);
    drawnDefault_ = drawn;
    if (drawn) drawn->setDefault(true);
}

void ChildForm::CloseBox() {
    if (cancelButton_) {
        if (cancelButton_->isEnabled()) cancelButton_->click();
        return;
    }
    Unload();
}

bool ChildForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_ && event->type() == QEvent::Close && !unloading_) {
        event->ignore();
        if (!noCloseBox_) CloseBox();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CenterForm(QWidget& form) {
    QWidget* frame =
        qobject_cast<QMdiSubWindow*>(form.parentWidget()) ? form.parentWidget() : &form;
    QMdiArea* area = ChildArea();
    QWidget* main = area ? area->window() : nullptr;
    if (!main) return;
    const QSize outer = main->frameGeometry().size();
    QSize size = frame->frameGeometry().size();
    if (frame->isWindow() && !frame->isVisible()) {
        // Not shown yet: laid out now, at the size it will be shown with, and with a frame like
        // the main window's (the window system adds it when the window is shown).
        frame->ensurePolished();
        if (QLayout* layout = frame->layout()) layout->activate();
        if (!frame->testAttribute(Qt::WA_Resized)) frame->adjustSize();
        size = frame->size() + (outer - main->size());
        if (auto* modal = qobject_cast<ModalForm*>(frame)) modal->centred_ = true;
    }
    int left = (outer.width() - size.width()) / 2;
    int top = (outer.height() - size.height()) / 2 - TwipsToPixels(800, *main);
    if (top < 0) top = 0;
    if (frame->isWindow()) {
        // Wholly on the screen that shows the main window, as far as it fits.
        const QRect area = AvailableArea(*main);
        QPoint at = main->frameGeometry().topLeft() + QPoint(left, top);
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
        frame->move(at);
    } else {
        // A child window wider than the main window starts at the left edge of the area, which
        // scrolls to the rest of it.
        if (left < 0) left = 0;
        frame->move(left, top);
    }
}

ModalForm::ModalForm(QWidget* parent) : QDialog(parent ? parent : QApplication::activeWindow()) {
    InstallFormBehaviour();
}

int ModalForm::ShowModal() {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    if (!hasDefault_) {
        // Without a default button of its own the dialog would make its first button one.
        for (QPushButton* button : findChildren<QPushButton*>())
            button->setAutoDefault(false);
    }
    if (!isVisible()) {
        FitIntoScreen();
        WidenForWholeTitle(*this);
    }
    if (centred_ && !isVisible()) CenterForm(*this);
    return RunModal(*this);
}

void ModalForm::FitIntoScreen() {
    ensurePolished();
    if (QLayout* own = layout()) own->activate();
    const QWidget* over = parentWidget() ? parentWidget()->window() : this;
    const QSize room = AvailableArea(*over).size().shrunkBy(FrameMargins(*this));
    const QSize wanted = size().expandedTo(minimumSizeHint());
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return;

    // The controls move, as they are, into a scrolled area; the tab order stays theirs.
    std::vector<QPointer<QWidget>> tabOrder;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w)) tabOrder.emplace_back(w);
    }
    auto* content = new QWidget;
    if (QLayout* own = layout()) content->setLayout(own);  // takes the controls it lays out
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->setParent(content);
    }
    content->adjustSize();
    auto* scroll = new QScrollArea;
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        if (tabOrder[i - 1] && tabOrder[i]) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    resize(content->size().grownBy(QMargins(0, 0, bar, bar)).boundedTo(room));
}

void ModalForm::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

void ModalForm::SetDefaultButton(QPushButton* button) {
    hasDefault_ = true;
    button->setAutoDefault(true);
    button->setDefault(true);
}

void ModalForm::reject() {
    if (cancelButton_) {
        if (cancelButton_->isEnabled()) cancelButton_->click();
        return;
    }
    QDialog::reject();
}

void ModalForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

void PushModalScript(ModalScript script) {
    modalScripts.push_back(std::move(script));
}

int PendingModalScripts() {
    return static_cast<int>(modalScripts.size());
}

void SetModalFallback(std::function<int(QDialog&)> fallback) {
    modalFallback = std::move(fallback);
}

KeepFocus::KeepFocus()
    : focus_(QApplication::focusWidget()),
      window_(QApplication::activeWindow()),
      beforePress_(FocusBeforePress(focus_)) {}

namespace {

bool CanTakeFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled();
}

}  // namespace

KeepFocus::~KeepFocus() {
    QWidget* target =
        cancelled_ && CanTakeFocus(beforePress_) ? beforePress_.data() : focus_.data();
    if (CanTakeFocus(target)) {
        target->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
    } else if (window_ && window_->isVisible()) {
        window_->activateWindow();
    }
}

namespace {

int ShowDialog(QDialog& dialog) {
    if (!modalScripts.empty()) {
        ModalScript script = std::move(modalScripts.front());
        modalScripts.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        script(dialog);
        if (dialog.isVisible()) dialog.reject();
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);
        return dialog.result();
    }
    if (modalFallback) return modalFallback(dialog);
    return dialog.exec();
}

}  // namespace

int RunModal(QDialog& dialog) {
    KeepFocus keep;
    const int result = ShowDialog(dialog);
    if (result != QDialog::Accepted) keep.Cancelled();
    return result;
}
