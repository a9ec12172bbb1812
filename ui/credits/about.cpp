// The about window's fixed layout, placed in twips like the rest of the game's windows.
#include "ui/credits/about.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/credits/aboutlayout.h"
#include "ui/desktop/fonts.h"
#include "ui/desktop/screenfit.h"
#include "ui/shared/textfit.h"

namespace cashvale::ui {

namespace {

const QColor purple(128, 0, 128);

QLabel* aboutlabel(QWidget* window, const QString& text, const twipsplace& place, const QFont& font,
                   const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(text, window);
  label->setGeometry(place.pixels());
  label->setFont(font);
  label->setAlignment(alignment);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  fitlabel(label);
  return label;
}

const char* const contactwording = QT_TRANSLATE_NOOP("cashvale::ui::aboutwindow",
                                                     "Thank you for playing Ca$hvale.\n"
                                                     "Found a problem? Report it on the project's issue tracker, "
                                                     "saying what you did and what you saw.");

}  // namespace

aboutwindow::aboutwindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("about"));
  setWindowTitle(tr("About  Ca$hvale"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  // The fixed layout stands on a page of its own, which scrolls where the screen is
  // smaller than the window (a small screen at a large pixel ratio).
  page = new QWidget;
  page->setObjectName(QStringLiteral("aboutpage"));
  page->setFixedSize(aboutplaces.window.pixelsize());
  auto* scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("aboutscroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidget(page);
  scroller->viewport()->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller);
  // Room for the scroll bar beside the page, where the screen is too short for it.
  setMaximumSize(page->size() + QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0));
  resize(page->size());
  move(aboutplaces.window.pixelcorner());
  keeponscreen(this);

  // "CA" leans on the dollar sign so the three labels read as one word.
  aboutlabel(page, QStringLiteral("CA"), aboutplaces.ca, timesfont(26.25, true), Qt::blue,
             Qt::AlignRight | Qt::AlignVCenter);
  aboutlabel(page, QStringLiteral("$"), aboutplaces.dollar, timesfont(36, true), Qt::green);
  aboutlabel(page, QStringLiteral("HVALE"), aboutplaces.hvale, timesfont(26.25, true), Qt::blue);
  QLabel* version = aboutlabel(page, tr("Version 2.0"), aboutplaces.version, timesfont(14.25), Qt::cyan);
  version->setAutoFillBackground(true);  // cyan on its own black ground
  // The caption's box runs under the author's name, so its text must end where that begins.
  QLabel* createdby = aboutlabel(page, tr("Created By:"), aboutplaces.createdby, timesfont(15.75), Qt::yellow);
  fitlabel(createdby, aboutplaces.author.left.pixels() - aboutplaces.createdby.left.pixels());
  aboutlabel(page, QStringLiteral("Quorvane"), aboutplaces.author, scriptfont(24, true), Qt::white);

  note = new QPlainTextEdit(tr(contactwording), page);
  note->setGeometry(aboutplaces.note.pixels());
  note->setReadOnly(true);
  note->setFont(timesfont(12));
  QPalette notepalette = note->palette();
  notepalette.setColor(QPalette::Base, purple);
  notepalette.setColor(QPalette::Text, Qt::white);
  note->setPalette(notepalette);

  button = new QPushButton(tr("Close"), page);
  button->setGeometry(aboutplaces.close.pixels());
  button->setFont(seriffont(18));
  connect(button, &QPushButton::clicked, this, &QWidget::hide);
  // Enter and Escape close it too, wherever its focus is.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
    connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, &QWidget::hide);
}

void aboutwindow::showEvent(QShowEvent* event) {
  // The whole page where the screen has room for it; else as tall as the screen allows, and a
  // scroll bar's width wider, so that only the height scrolls.
  const QSize room = roominside(screen()->availableGeometry(), frameallowance(this));
  QSize wanted = page->size();
  if (wanted.height() > room.height()) wanted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  resize(wanted.boundedTo(room));
  QWidget::showEvent(event);
}

}  // namespace cashvale::ui
