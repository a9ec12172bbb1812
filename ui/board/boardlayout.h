// Where everything on the main window stands, in twips, and how its texts look: the tables the window and its tests
// use.
#pragma once

#include <QColor>
#include <QtGlobal>
#include <array>

#include "ui/shared/statusvalue.h"
#include "ui/shared/twips.h"

namespace cashvale::ui {

struct boardheader {
  const char* text;  // in English; the window shows its translation
  twipsplace place;
};

struct boardlayout {
  twipssize board;         // the least room the board needs; a smaller window scrolls it
  twipsplace normalplace;  // the frame's place and the inside's size, once un-maximised
  std::array<boardheader, 8> headers;
  twipsplace symbols, companies, lastprice, newprice, changeofprice, numberofshares;
  twipsplace selllist, buylist;
  twipsplace cashcaption, cash, stockvaluecaption, stockvalue, daysleftcaption, daysleft;
  twipsplace daypicture;
};

inline constexpr boardlayout boardplaces{
    .board = {9615, 6375},
    .normalplace = {480, 630, 8535, 5880},
    .headers = {{
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Symbol"), .place = {120, 0, 855, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Company Name"), .place = {960, 0, 2415, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Last"), .place = {3480, 0, 855, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "New"), .place = {4320, 0, 855, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Change"), .place = {5160, 0, 735, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Shares"), .place = {6000, 0, 735, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Sell"), .place = {6840, 0, 495, 255}},
        {.text = QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Buy"), .place = {7320, 0, 495, 255}},
    }},
    .symbols = {120, 240, 855, 6135},
    .companies = {960, 240, 2415, 6015},
    .lastprice = {3480, 240, 855, 6015},
    .newprice = {4320, 240, 855, 6015},
    .changeofprice = {5160, 240, 735, 6015},
    .numberofshares = {6000, 240, 735, 6015},
    .selllist = {6840, 240, 495, 5910},
    .buylist = {7320, 240, 495, 5910},
    .cashcaption = {8040, 240, 1455, 495},
    .cash = {7920, 720, 1575, 375},
    .stockvaluecaption = {7920, 1320, 1695, 855},
    .stockvalue = {7920, 2280, 1575, 375},
    .daysleftcaption = {8160, 2880, 1335, 375},
    .daysleft = {8520, 3240, 495, 375},
    .daypicture = {8280, 4680, 1050, 945},
};

// The board's faces and colours.
struct boardlook {
  double points;  // the board's face: the columns, the lists and, in bold, the headers
  statuslook cashcaption, cash, stockvaluecaption, stockvalue, daysleftcaption, daysleft;
};

inline const boardlook boardlooks{
    .points = 8.25,
    .cashcaption = {.colour = Qt::yellow, .points = 13.5, .alignment = Qt::AlignHCenter},
    .cash = {.colour = Qt::green, .points = 13.5, .alignment = Qt::AlignRight},
    .stockvaluecaption = {.colour = Qt::yellow, .points = 13.5, .alignment = Qt::AlignHCenter},
    .stockvalue = {.colour = Qt::cyan, .points = 13.5, .alignment = Qt::AlignRight},
    .daysleftcaption = {.colour = Qt::yellow, .points = 12, .alignment = Qt::AlignHCenter},
    .daysleft = {.colour = Qt::magenta, .points = 12, .alignment = Qt::AlignHCenter},
};

}  // namespace cashvale::ui
