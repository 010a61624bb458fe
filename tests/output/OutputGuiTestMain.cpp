#include "base/FileTypes.h"
#include "ProgramStateFixture.h"

#include <QApplication>

int RunOutputViewerTests(int argc, char **argv);
int RunChoiceDialogTests(int argc, char **argv);

int main(int argc, char **argv)
{
    veltrona::testing::ProgramStateFixture programState;
    // The file types exist before any window, as at start-up.
    veltrona::CreateFileTypes1();
    veltrona::CreateFileTypes2();
    QApplication app(argc, argv);
    int failed = RunOutputViewerTests(argc, argv);
    failed |= RunChoiceDialogTests(argc, argv);
    return failed;
}
