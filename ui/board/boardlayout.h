// Where everything on the main window stands, in twips: the one table the window and its tests use.
#pragma once

#include <QtGlobal>
#include <array>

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

// The size of the board's face, in points.
inline constexpr double boardpoints = 8.25;

inline constexpr boardlayout boardplaces{
    {9615, 6375},
    {480, 630, 8535, 5880},
    {{
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Symbol"), {120, 0, 855, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Company Name"), {960, 0, 2415, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Last"), {3480, 0, 855, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "New"), {4320, 0, 855, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Change"), {5160, 0, 735, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Shares"), {6000, 0, 735, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Sell"), {6840, 0, 495, 255}},
        {QT_TRANSLATE_NOOP("cashvale::ui::mainwindow", "Buy"), {7320, 0, 495, 255}},
    }},
    {120, 240, 855, 6135},
    {960, 240, 2415, 6015},
    {3480, 240, 855, 6015},
    {4320, 240, 855, 6015},
    {5160, 240, 735, 6015},
    {6000, 240, 735, 6015},
    {6840, 240, 495, 5910},
    {7320, 240, 495, 5910},
    {8040, 240, 1455, 495},
    {7920, 720, 1575, 375},
    {7920, 1320, 1695, 855},
    {7920, 2280, 1575, 375},
    {8160, 2880, 1335, 375},
    {8520, 3240, 495, 375},
    {8280, 4680, 1050, 945},
};

}  // namespace cashvale::ui
