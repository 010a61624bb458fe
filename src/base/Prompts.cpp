#include "base/Prompts.h"

#include "base/ShellWindows.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace veltrona {

void Prompts::Beep()
{
    QApplication::beep();
}

void Prompts::Message(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Veltrona"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

Prompts::Answer Prompts::AskYesNoCancel(const QString &text, QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Veltrona"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        return Cancel;
    }
}

QString Prompts::OpenFileName(const QString &caption, const QString &folder,
                              const QString &filter, QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Prompts::SaveFileName(const QString &caption, const QString &suggestedPath,
                              const QString &filter, QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

Prompts &UserPrompts()
{
    ShellWindowsState &state = ShellWindows();
    return state.prompts ? *state.prompts : state.defaultPrompts;
}

void SetUserPrompts(Prompts *prompts)
{
    ShellWindows().prompts = prompts;
}

}  // namespace veltrona
