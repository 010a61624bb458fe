#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace veltrona {

// Everything that asks the user or makes a sound goes through here, so tests
// can answer in place of a person. The default implementation uses Qt's
// message boxes, file dialogs and beep.
class Prompts
{
public:
    enum Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;
    virtual void Beep();
    // A modal message box with an OK button.
    virtual void Message(const QString &text, QWidget *parent = nullptr);
    // A modal question with Yes, No and Cancel.
    virtual Answer AskYesNoCancel(const QString &text, QWidget *parent = nullptr);
    // File dialogs; an empty result means the user cancelled. filter is a Qt
    // filter text such as "Text files (*.txt)".
    virtual QString OpenFileName(const QString &caption, const QString &folder,
                                 const QString &filter, QWidget *parent = nullptr);
    virtual QString SaveFileName(const QString &caption, const QString &suggestedPath,
                                 const QString &filter, QWidget *parent = nullptr);
};

// The prompts in use. Never null.
Prompts &UserPrompts();
// Test seam: replaces the prompts in use; nullptr restores the default. The
// caller keeps ownership.
void SetUserPrompts(Prompts *prompts);

}  // namespace veltrona
