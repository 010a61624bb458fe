// Runs a whole program session in a child process, start-up to quit, and
// reads what it wrote: an ordinary session prints nothing on standard error.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class QuietSessionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void start_run_Descriptives_and_quit_print_nothing_on_standard_error();
};

void QuietSessionTest::start_run_Descriptives_and_quit_print_nothing_on_standard_error()
{
    // A desktop session has a private runtime folder; without one Qt itself
    // warns, whatever the program does.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUIET_SESSION_CHILD), {});
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the session did not end");
    }
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray("log entries: 1\n"));
}

QTEST_GUILESS_MAIN(QuietSessionTest)
#include "QuietSessionTest.moc"
