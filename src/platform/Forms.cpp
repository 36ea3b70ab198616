#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <deque>

#include "platform/FormBehaviour.h"
#include "store/Shared.h"

namespace {

QPointer<QMdiArea> childArea;
std::deque<ModalScript> modalScripts;
std::function<int(QDialog&)> modalFallback;

void AddKey(QWidget* owner, QKeySequence key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, owner);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(action));
}

// 800 twips in pixels, by the screen's logical resolution.
int TwipsToPixels(int twips, const QWidget& w) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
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
        frame_ = area->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
        CloseBox();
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
    const int left = (outer.width() - size.width()) / 2;
    int top = (outer.height() - size.height()) / 2 - TwipsToPixels(800, *main);
    if (top < 0) top = 0;
    if (frame->isWindow()) {
        frame->move(main->frameGeometry().topLeft() + QPoint(left, top));
    } else {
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
    if (centred_ && !isVisible()) CenterForm(*this);
    return RunModal(*this);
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
