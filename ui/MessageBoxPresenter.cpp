#include "MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxPresenter::Present(MessageIcon icon, const QString& title, const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    switch (icon) {
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setWindowTitle(title);
    // An error text joins its parts with a lone carriage return: show it as a line break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText); // a boat named "<b>Swift</b>" is shown as typed
    box.setText(shown);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
