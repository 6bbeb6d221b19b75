#pragma once
// What a form tells the program it belongs to. The form calls; the program never calls
// back through this, and a form runs on a plain QApplication without a host.

#include <exception>
#include <string>
#include <utility>

class TForm;

class IFormHost {
public:
  // The form is built; the first one built is the program's main form.
  virtual void FormCreated(TForm& form) = 0;
  // The form was shown.
  virtual void FormShown(TForm& form) = 0;
  // The form became the program's active form; tells whether the activation came from
  // another of its forms (the only case the form's activation handler runs).
  virtual bool FormActivated(TForm& form) = 0;
  // The form closed, its close handler run.
  virtual void FormClosed(TForm& form) = 0;
  // An exception left one of the form's handlers: the program reports it and goes on.
  virtual void ReportError(const std::string& message) = 0;

  // Runs f; an exception that leaves it is reported, and the program goes on.
  template <class F> void Guarded(F&& f) {
    try {
      std::forward<F>(f)();
    } catch (const std::exception& error) {
      ReportError(error.what());
    }
  }

protected:
  ~IFormHost() = default;
};

// The running application when it hosts forms, else nullptr.
IFormHost* FormHost();
