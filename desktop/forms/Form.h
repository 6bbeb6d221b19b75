#pragma once
// A top-level window built from its definition: fixed single border, centred when
// first shown, with the keyboard rules of the program's windows (Enter presses the
// default button, a disabled or hidden focus goes to the window, activation brings
// back the focus) that Qt does not give outside dialogs.

#include "layouts/WindowDefinition.h"

#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class ICommandButton;

class TForm : public QWidget {
public:
  // owner: the form stays a window of its own but shares the owner's taskbar entry.
  explicit TForm(const TWindowDefinition& definition, QWidget* owner = nullptr);
  ~TForm() override;

  // The control of that design name and kind; throws std::logic_error naming it when
  // the definition has no such control or it is of another kind.
  template <class T> T* Control(const char* name) const {
    if (T* control = dynamic_cast<T*>(FindControl(name)))
      return control;
    ThrowWrongKind(name);
  }

  void SetHandler(const std::string& name, std::function<void()> handler);
  bool HasHandler(const std::string& name) const;
  // Runs the named handler, reporting any exception that leaves it; a missing name
  // or one with no handler bound does nothing.
  void RunHandler(const char* name);

  // Runs the definition's creation handler; the derived window calls it last in its constructor,
  // once it has bound every handler its definition names (else std::logic_error).
  void Create();
  // Shows the form (centred on the screen the first time), makes it the program's active
  // form at once (running its activation handler when another form was) and asks the
  // window system to activate it.
  void Show();
  void Hide();
  // Shows the form as the program's start page. Nothing else is disabled and no
  // nested event loop runs: the modal state has no effect the player could see.
  void ShowModal();
  bool IsModal() const;

  const TWindowDefinition& Definition() const;

  // Presses what Enter presses: the focused push or bit button, else the first
  // visible and enabled default button. Returns false when there is none.
  bool PressEnter();

protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  QWidget* FindControl(const char* name) const;
  [[noreturn]] void ThrowWrongKind(const char* name) const;
  void BuildControls();
  void ApplyWindowLook();
  void CentreOnScreen();
  void OnActivated();
  void RestoreFocus();
  QWidget* FirstTabStop() const;
  bool IsUsable(const QWidget* control) const;
  void OnFocusChanged(QWidget* old, QWidget* now);
  void RefreshDefaultFrames();

  TWindowDefinition Definition_;
  std::map<std::string, QWidget*> Controls_;
  std::vector<QWidget*> TabOrder_;
  std::vector<QAbstractButton*> DefaultButtons_;
  std::vector<ICommandButton*> CommandButtons_;
  std::map<std::string, std::function<void()>> Handlers_;
  bool PlacedOnce_ = false;
  bool Modal_ = false;
};
