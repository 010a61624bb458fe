/*
 * Builds the program's file-type table: two sets of owned FileType records copied from the
 * constant tables below, and a registry of non-owning pointers into both, which name and extension
 * lookups scan in registration order. All functions work on the one module kept in shared shell
 * state. Rebuilding a set first removes its pointers from the registry, then destroys and
 * recreates the records. Because set1 is built first, its members win every name or extension they
 * share with set2.
 */
#include "base/FileTypes.h"

#include "base/ShellState.h"

#include <QFileInfo>
#include <QStringList>

#include <memory>

namespace veltrona {

namespace {

// The members as built and registered, in order.
const FileType kCommonTypes[] = {
    {QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"), QStringLiteral("ogle")},
    {QStringLiteral("text/plain"), QStringLiteral(".txt;tab;dat"), QStringLiteral("TEXT"), QStringLiteral("%@56")},
    {QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("JPEG"), QStringLiteral("prvw")},
    {QStringLiteral("text/tab-separated-values"), QStringLiteral(".tsv;txt;tab;dat"), QStringLiteral("TEXT"), QStringLiteral("XCEL")},
    {QStringLiteral("image/gif"), QStringLiteral(".gif"), QStringLiteral("GIFf"), QStringLiteral("prvw")},
    {QStringLiteral("text/csv"), QStringLiteral(".csv"), QStringLiteral("TEXT"), QString()},
    {QStringLiteral("application/vnd.ms-excel"), QStringLiteral(".xl"), QStringLiteral("XLS "), QStringLiteral("XCEL")},
    {QStringLiteral("image/x-bmp"), QStringLiteral(".bmp;.dib"), QStringLiteral("BMPf"), QStringLiteral("ogle")},
};

// These come after the eight common types, so in set2 "text/all" sits at index 8 and
// "application/dcs" at index 9.
const FileType kSecondSetExtras[] = {
    {QStringLiteral("text/all"), QStringLiteral(".asc;.ascii;.tab;.csv;.text;.txt;.dat"), QStringLiteral("TEXT"), QStringLiteral("%@56")},
    {QStringLiteral("application/dcs"), QStringLiteral(".dcs"), QStringLiteral("TEXT"), QStringLiteral("%@56")},
};

// These indices follow the table order above; reordering or inserting rows there changes which
// member each accessor returns.
constexpr int kTextPlainIndex = 1;          // in FileTypes1
constexpr int kTextCsvIndex = 5;            // in FileTypes1
constexpr int kSystemDataFileIndex = 9;     // in FileTypes2

using FileTypeSet = std::vector<std::unique_ptr<FileType>>;

FileTypeModule &Module()
{
    return Shell().fileTypes;
}

// This must run before a set's records are destroyed, or the registry would keep pointers to freed
// records.
void Unregister(const FileTypeSet &set)
{
    auto &registry = Module().registry;
    for (const auto &member : set)
        std::erase(registry, member.get());
}

void AddMember(FileTypeSet &set, const FileType &fields)
{
    auto member = std::make_unique<FileType>();
    member->typeName = fields.typeName;
    member->extensions = fields.extensions;
    member->macType = fields.macType;
    member->macCreator = fields.macCreator;
    // The registry gets a non-owning pointer and the set keeps ownership, so the record lives
    // until its set is rebuilt.
    Module().registry.push_back(member.get());
    set.push_back(std::move(member));
}

std::vector<const FileType *> Members(const FileTypeSet &set)
{
    std::vector<const FileType *> members;
    for (const auto &member : set)
        members.push_back(member.get());
    return members;
}

const FileType *MemberAt(const FileTypeSet &set, int index)
{
    // Before its set is built the set is empty, so every index gives nullptr.
    return index < static_cast<int>(set.size()) ? set[index].get() : nullptr;
}

QStringList Extensions(const FileType &type)
{
    QStringList result;
    // Each entry is split off, trimmed and stripped of a leading dot: ".tsv;txt;tab;dat" gives
    // tsv, txt, tab and dat. Empty pieces are skipped.
    for (QString entry : type.extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        if (entry.startsWith(QLatin1Char('.')))
            entry.remove(0, 1);
        if (!entry.isEmpty())
            result.append(entry);
    }
    return result;
}

}  // namespace

void CreateFileTypes1()
{
    auto &module = Module();
    // A second call replaces the eight records and their registrations, but appends them after any
    // set2 registrations, which then win lookups.
    Unregister(module.set1);
    module.set1.clear();
    for (const FileType &fields : kCommonTypes)
        AddMember(module.set1, fields);
}

void CreateFileTypes2()
{
    auto &module = Module();
    Unregister(module.set2);
    module.set2.clear();
    for (const FileType &fields : kCommonTypes)
        AddMember(module.set2, fields);
    for (const FileType &fields : kSecondSetExtras)
        AddMember(module.set2, fields);
}

std::vector<const FileType *> FileTypes1() { return Members(Module().set1); }
std::vector<const FileType *> FileTypes2() { return Members(Module().set2); }

const FileType *TextPlain() { return MemberAt(Module().set1, kTextPlainIndex); }
const FileType *TextCsv() { return MemberAt(Module().set1, kTextCsvIndex); }
const FileType *SystemDataFileType() { return MemberAt(Module().set2, kSystemDataFileIndex); }

std::vector<const FileType *> RegisteredFileTypes()
{
    return Module().registry;
}

const FileType *RegisteredFileType(const QString &typeName)
{
    for (const FileType *type : Module().registry) {
        if (type->typeName == typeName)
            return type;
    }
    return nullptr;
}

QString FileTypeNameForFile(const QString &path)
{
    // suffix is the text after the last dot: "run.backup.csv" gives "csv". A name without a dot
    // gives an empty suffix and no type.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return {};
    // Registry order decides shared extensions: text/plain, at set1 index 1, comes before
    // text/tab-separated-values, so ".txt" gives text/plain.
    for (const FileType *type : Module().registry) {
        if (Extensions(*type).contains(suffix, Qt::CaseInsensitive))
            return type->typeName;
    }
    return {};
}

QString FileDialogFilter(const FileType &type)
{
    QStringList patterns;
    // Repeated patterns are dropped; "text/all" gives "text/all (*.asc *.ascii *.tab *.csv *.text
    // *.txt *.dat)".
    for (const QString &extension : Extensions(type)) {
        const QString pattern = QStringLiteral("*.") + extension;
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return type.typeName + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace veltrona
