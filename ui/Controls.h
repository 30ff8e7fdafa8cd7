// Building a window's controls one table row at a time, and filling lists the way the windows
// rely on: emptying a list runs nothing, adding an entry selects nothing, and only a selection
// made on purpose (by the user or by code) runs the list's handler.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVariant>

// Each control is named (tests and the tab order find it by name) and carries its texts.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                       const QString& toolTip);
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption);
QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption);
QRadioButton* NewOption(QWidget* parent, const QString& name, const QString& toolTip);
// A drop-down list the user cannot type into; entries carry their record Id as item data.
QComboBox* NewDropDownList(QWidget* parent, const char* name, const QString& toolTip);
// A text box; `maxLength` 0 leaves it unlimited; `fixedWidth` for padded columns.
QLineEdit* NewTextBox(QWidget* parent, const char* name, int maxLength, const QString& toolTip,
                      bool fixedWidth = false);

// Makes the checked option of an option-button array its one Tab stop (Qt would keep the
// option that last had the focus).
void KeepCheckedOptionAsTabStop(QButtonGroup* group);

// The font of lists built from padded columns, so that the columns line up.
QFont FixedWidthFont();

// Empties a list without running its handler.
void EmptyList(QComboBox* list);
// Appends an entry without selecting anything; returns its index.
int AddListItem(QComboBox* list, const QString& text, const QVariant& itemData);
// Inserts an entry where a sorted list keeps it (by text, letter case ignored, after equal
// texts) without selecting anything or running the handler; returns its index.
int AddSortedListItem(QComboBox* list, const QString& text, const QVariant& itemData);
