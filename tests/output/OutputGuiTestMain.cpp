#include <QApplication>

int RunOutputViewerTests(int argc, char **argv);
int RunOptions1Tests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = RunOutputViewerTests(argc, argv);
    failed |= RunOptions1Tests(argc, argv);
    return failed;
}
