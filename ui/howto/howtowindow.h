// The "How to Play" window: the game explained in headings and paragraphs, read by keys and by a screen reader.
#pragma once

#include <QDialog>
#include <QLabel>

#include "ui/howto/howtotext.h"

class QPushButton;
class QScrollArea;

namespace cashvale::ui {

// A heading or a paragraph of the text. Tab reaches each one, so that a screen reader reads them in turn with
// their roles; the focus frame shows which.
class howtopiece : public QLabel {
  Q_OBJECT
 public:
  howtopiece(const QString& text, bool heading, QWidget* parent);
  bool isheading() const { return heading_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool heading_;
};

// Not modal, hidden when closed and shown again as it was. Escape or Close hides it; the arrow keys, Page Up,
// Page Down, Space, Home and End scroll it.
class howtowindow : public QDialog {
  Q_OBJECT
 public:
  explicit howtowindow(const howtofigures& figures = gamefigures(), QWidget* parent = nullptr);

  QScrollArea* scroller() const { return scroller_; }
  QList<howtopiece*> pieces() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QScrollArea* scroller_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace cashvale::ui
