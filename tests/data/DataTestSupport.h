#pragma once

#include "CatalogueFixture.h"

#include "app/ProgramState.h"
#include "data/DataManagerState.h"
#include "data/DelimitedText.h"
#include "data/SystemDataFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace veltrona::testing {

inline StoreRead ReadDelimited(const QByteArray &bytes, QChar separator, int caseLimit = 2000)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDelimitedStore(buffer, separator, caseLimit);
}

inline StoreRead ReadSystem(const QByteArray &bytes, int caseLimit = 2000)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSystemDataStore(buffer, caseLimit);
}

// 15 header lines, then the given lines, each ended by LF.
inline QByteArray SystemFile(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (int i = 1; i <= SystemDataHeaderLines; ++i)
        bytes += "header " + QByteArray::number(i) + "\n";
    for (const QByteArray &line : lines)
        bytes += line + "\n";
    return bytes;
}

// One row of the store as texts, columns 1 to Columns().
inline QStringList StoreRow(const DataStore &store, int row)
{
    QStringList cells;
    for (int j = 1; j <= store.Columns(); ++j)
        cells << store.Cell(row, j);
    return cells;
}

// A device that hands out its bytes and then fails, as a disk or a network
// share can part-way through a file.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(QByteArray before) : before_(std::move(before)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (position_ >= before_.size())
            return -1;
        const qint64 n = std::min<qint64>(maxSize, before_.size() - position_);
        std::copy_n(before_.constData() + position_, n, data);
        position_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray before_;
    qint64 position_ = 0;
};

// A device of `size` bytes made on demand from a repeated pattern, so that
// a huge file costs no memory in the test itself.
class PatternDevice : public QIODevice
{
public:
    PatternDevice(QByteArray pattern, qint64 size) : pattern_(std::move(pattern)), size_(size)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, size_ - produced_);
        for (qint64 i = 0; i < n; ++i)
            data[i] = pattern_.at(static_cast<qsizetype>((produced_ + i) % pattern_.size()));
        produced_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray pattern_;
    qint64 size_;
    qint64 produced_ = 0;
};

// The Data Manager with a fake main window: the catalogue's fixture, the
// drop target's picture following the store.
class DataManagerFixture : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        SetStoreColumnsReader([] { return StoreColumns(); });
    }
};

}  // namespace veltrona::testing
