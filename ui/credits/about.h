// The about window: the game's title, version and author, and a note on reporting problems.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace cashvale::ui {

// Not modal. "Close" only hides it, so the next show finds it as it was left.
class aboutwindow : public QWidget {
  Q_OBJECT

 public:
  explicit aboutwindow(QWidget* parent = nullptr);

  QPlainTextEdit* contactnote() const { return note; }
  QPushButton* closebutton() const { return button; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* page = nullptr;
  QPlainTextEdit* note = nullptr;
  QPushButton* button = nullptr;
};

}  // namespace cashvale::ui
