#include "base/Prompts.h"

#include "base/ShellWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltrona {

namespace {

// A modal box titled "Veltrona" with the text and the buttons; the button
// pressed, or NoButton when the box was closed or left with Escape. Its size
// is fixed before it appears: a box that sizes itself while it is shown
// changes the limits of a shown window, which not every platform supports.
QDialogButtonBox::StandardButton AskWithButtons(const QString &text, QDialogButtonBox::StandardButtons buttons,
                                                QDialogButtonBox::StandardButton defaultButton, QWidget *parent)
{
    QDialog box(parent);
    box.setWindowTitle(QStringLiteral("Veltrona"));
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *choices = new QDialogButtonBox(buttons);
    choices->button(defaultButton)->setDefault(true);
    QDialogButtonBox::StandardButton pressed = QDialogButtonBox::NoButton;
    QObject::connect(choices, &QDialogButtonBox::clicked, &box, [&](QAbstractButton *button) {
        pressed = choices->standardButton(button);
        box.accept();
    });
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(label);
    layout->addWidget(choices);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    box.exec();
    return pressed;
}

}  // namespace

void Prompts::Beep()
{
    QApplication::beep();
}

void Prompts::Message(const QString &text, QWidget *parent)
{
    AskWithButtons(text, QDialogButtonBox::Ok, QDialogButtonBox::Ok, parent);
}

Prompts::Answer Prompts::AskYesNoCancel(const QString &text, QWidget *parent)
{
    switch (AskWithButtons(text, QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                           QDialogButtonBox::Yes, parent)) {
    case QDialogButtonBox::Yes:
        return Yes;
    case QDialogButtonBox::No:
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
