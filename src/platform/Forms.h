#pragma once
// Window life cycle of the program: a window is loaded (its Form_Load runs), shown, and unloaded
// (its Form_Unload runs and may refuse). Child windows live inside the main window; each type has
// at most one loaded instance, reached through Load<T>() and Find<T>(). Modal windows are
// QDialogs shown through RunModal.
//
// The frame's close box and Esc do what the window's cancel button does (SetCancelButton);
// without one, the close box unloads the window.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <typeindex>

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

    // Shows the window inside the main window and makes it the active child.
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
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CloseBox();
    void PressDefault();

    int flag_ = 0;
    QMdiSubWindow* frame_ = nullptr;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> defaultButton_;
    bool unloading_ = false;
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

// Places a window in the middle of the main window, 800 twips higher, never above the top.
void CenterForm(QWidget& form);

// A modal window. Esc and the close box press the cancel button.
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
    QPointer<QPushButton> cancelButton_;
    bool loaded_ = false;
};

// Shows a dialog modally. Tests queue scripts that act on the dialog instead of a user; without
// a script the dialog runs its own event loop.
using ModalScript = std::function<void(QDialog&)>;
void PushModalScript(ModalScript script);
int PendingModalScripts();
int RunModal(QDialog& dialog);
// What RunModal does when no script is queued (tests make it fail instead of waiting).
void SetModalFallback(std::function<int(QDialog&)> fallback);
