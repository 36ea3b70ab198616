#pragma once
// Window life cycle of the program: a window is loaded (its Form_Load runs), shown, and unloaded
// (its Form_Unload runs and may refuse). Child windows live inside the main window; each type has
// at most one loaded instance, reached through Load<T>() and Find<T>(). Modal windows are
// QDialogs shown through RunModal.
//
// The frame's close box and Esc do what the window's cancel button does (SetCancelButton);
// without one, the close box unloads the window. A window without a close box (SetNoCloseBox)
// is closed only by Unload: the keys that close a window elsewhere (Ctrl+W, Ctrl+F4) leave it.
// Enter presses the focused push button, elsewhere the window's default button (SetDefaultButton);
// the button that takes Enter is drawn as the default. A window takes the keyboard focus when it is
// shown, and is shown at least as wide as its whole title, within the screen.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QPushButton;

// The area of the main window that holds the child windows (set by the main window).
void SetChildArea(QMdiArea* area);
QMdiArea* ChildArea();

class ChildForm : public QWidget {
    Q_OBJECT
  public:
    // flag: the window's FormLoaded index, 0 for none.
    explicit ChildForm(int flag = 0);
    ~ChildForm() override;

    // Shows the window inside the main window, makes it the active child and gives the keyboard
    // focus to the control the window chose (by setting the focus while loading) or else to the
    // first control in its tab order.
    void Show();
    // Runs Form_Unload; unless it refused, closes the window and forgets it. Returns false when
    // the window refused.
    bool Unload();
    int Flag() const { return flag_; }
    // The frame inside the main window (null until first shown).
    QMdiSubWindow* Frame() const { return frame_; }

    // Runs Form_Load (called once by Load<T>).
    void RunLoad();

  protected:
    virtual void Form_Load() {}
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    void SetCancelButton(QPushButton* button);
    void SetDefaultButton(QPushButton* button);
    // Called by the constructor of a window that the user cannot close: its frame has neither a
    // close box nor a system menu, and shows the window's icon all the same.
    void SetNoCloseBox();
    // The window's tab order; its first control takes the focus when the window is shown,
    // unless the window gave the focus to another one while loading.
    void SetTabOrder(const std::vector<QWidget*>& order);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CloseBox();
    void PressDefault();
    void TakeFocus(QWidget* chosen);
    // Draws as the default the button that takes Enter with the focus where it is now.
    void DrawDefault(QWidget* focus);

    int flag_ = 0;
    QMdiSubWindow* frame_ = nullptr;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> drawnDefault_;
    QPointer<QWidget> firstControl_;
    QMetaObject::Connection focusWatch_;
    bool unloading_ = false;
    bool noCloseBox_ = false;
};

// The loaded child windows by type.
std::map<std::type_index, ChildForm*>& LoadedForms();

template <class T>
T* Find() {
    auto it = LoadedForms().find(std::type_index(typeid(T)));
    return it == LoadedForms().end() ? nullptr : static_cast<T*>(it->second);
}

// The loaded instance of T, loading it (running its Form_Load) when there is none.
template <class T>
T& Load() {
    if (T* f = Find<T>()) return *f;
    auto* f = new T();
    LoadedForms()[std::type_index(typeid(T))] = f;
    f->RunLoad();
    return *f;
}

// The loaded child window whose FormLoaded flag is flag, or null.
ChildForm* FindByFlag(int flag);

// Unloads OldForm, then shows NewForm (loading it when needed).
template <class New>
void SwitchTo(ChildForm& oldForm) {
    oldForm.Unload();
    Load<New>().Show();
}

// Places a window in the middle of the main window, 800 twips higher, never above the top; a
// child window never left of the left edge either, and a separate window within the screen. A
// separate window that is not shown yet is laid out first, so that it is placed by the size it
// will have.
void CenterForm(QWidget& form);

// A modal window. Esc and the close box press the cancel button; Enter presses the focused push
// button, elsewhere the default button (none when the window sets none). On a screen too small
// for it, its controls scroll inside it.
class ModalForm : public QDialog {
    Q_OBJECT
  public:
    explicit ModalForm(QWidget* parent = nullptr);
    // Runs Form_Load, then shows the window modally; returns when it is closed.
    int ShowModal();

  protected:
    virtual void Form_Load() {}
    void SetCancelButton(QPushButton* button);
    void SetDefaultButton(QPushButton* button);
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend void CenterForm(QWidget& form);
    // A window larger than the screen shows its controls in a scrolled area as large as the
    // screen allows.
    void FitIntoScreen();

    QPointer<QPushButton> cancelButton_;
    bool hasDefault_ = false;
    bool loaded_ = false;
    // CenterForm placed the window before it was shown: it is placed again once loaded, by the
    // size its contents then give it.
    bool centred_ = false;
};

// While it lives, remembers the widget that has the keyboard focus and its window; when it goes,
// gives the focus back to them (after a modal window or a message box). When the user cancelled
// the window and the focus is on a button whose press opened it, the focus goes back where it
// was before that press.
class KeepFocus {
  public:
    KeepFocus();
    ~KeepFocus();
    KeepFocus(const KeepFocus&) = delete;
    KeepFocus& operator=(const KeepFocus&) = delete;

    // The user cancelled the window.
    void Cancelled() { cancelled_ = true; }

  private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> window_;
    QPointer<QWidget> beforePress_;
    bool cancelled_ = false;
};

// Shows a dialog modally. Tests queue scripts that act on the dialog instead of a user; without
// a script the dialog runs its own event loop. Afterwards the focus is back where it was (as
// KeepFocus gives it back: a dialog closed without being accepted counts as cancelled).
using ModalScript = std::function<void(QDialog&)>;
void PushModalScript(ModalScript script);
int PendingModalScripts();
int RunModal(QDialog& dialog);
// What RunModal does when no script is queued (tests make it fail instead of waiting).
void SetModalFallback(std::function<int(QDialog&)> fallback);
