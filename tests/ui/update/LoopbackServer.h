#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// A small HTTP server on 127.0.0.1 for the update window's tests. Each path
// has a queue of answers, given out in order; the last one answers every
// later request. It takes a bounded number of connections, and it stops by
// itself after a while, dropping what it holds, should a test forget it.

namespace veltrona::testing {

struct ServerAnswer
{
    enum Kind {
        Whole,     // the status line, headers and the whole body
        Held,      // nothing at all: the request waits
        CutShort,  // announces twice the body, sends the body, hangs up
        Trickle,   // announces twice the body, sends the body, waits
    };
    Kind kind = Whole;
    int status = 200;
    QByteArray body;
};

class LoopbackServer : public QObject
{
public:
    static constexpr int MaxConnections = 24;
    static constexpr int LifetimeMilliseconds = 30000;

    LoopbackServer()
    {
        server_.setMaxPendingConnections(MaxConnections);
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::Accept);
        lifetime_.setSingleShot(true);
        connect(&lifetime_, &QTimer::timeout, this, &LoopbackServer::Stop);
        lifetime_.start(LifetimeMilliseconds);
    }
    ~LoopbackServer() override { Stop(); }

    bool Listening() const { return server_.isListening(); }
    // "http://127.0.0.1:port", the server's address without a path.
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    void Answer(const QByteArray &path, const ServerAnswer &answer) { answers_[path].append(answer); }
    int Requests(const QByteArray &path) const { return requests_.value(path); }

    // No more connections; every socket still open is dropped.
    void Stop()
    {
        server_.close();
        for (const QPointer<QTcpSocket> &socket : sockets_) {
            if (socket)
                socket->abort();
        }
        sockets_.clear();
    }

private:
    void Accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            if (accepted_++ >= MaxConnections) {
                socket->abort();
                continue;
            }
            sockets_.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        }
    }

    void Read(QTcpSocket *socket)
    {
        QByteArray &request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        pending_.remove(socket);
        ++requests_[path];
        QList<ServerAnswer> &queue = answers_[path];
        const ServerAnswer answer = queue.isEmpty() ? ServerAnswer{ServerAnswer::Whole, 404, "<html>Not Found</html>"}
                                  : queue.size() > 1 ? queue.takeFirst()
                                                     : queue.first();
        if (answer.kind == ServerAnswer::Held)
            return;
        const bool whole = answer.kind == ServerAnswer::Whole;
        const qsizetype announced = whole ? answer.body.size() : 2 * answer.body.size();
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n"
                      "Content-Type: application/octet-stream\r\n"
                      "Content-Length: " + QByteArray::number(announced) + "\r\n"
                      "Connection: close\r\n\r\n");
        socket->write(answer.body);
        if (answer.kind != ServerAnswer::Trickle)
            socket->disconnectFromHost();
    }

    QTcpServer server_;
    QTimer lifetime_;
    QList<QPointer<QTcpSocket>> sockets_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QHash<QByteArray, QList<ServerAnswer>> answers_;
    QHash<QByteArray, int> requests_;
    int accepted_ = 0;
};

}  // namespace veltrona::testing
