#pragma once

#include <QString>

#include <memory>
#include <vector>

// The file types the program knows: two sets built at start-up and a
// registry that answers the type of a file by its extension. Qt's own MIME
// database does not know the system data file (".dcs") and disagrees on
// ".tab" and ".dat", so the program keeps its own.

namespace veltrona {

struct FileType {
    QString typeName;    // media-type-like name, e.g. "text/plain"
    QString extensions;  // ";"-separated, most with their leading "."
    QString macType;     // four characters
    QString macCreator;  // four characters or empty
};

// The built sets and the registry; part of ProgramState (ShellState).
struct FileTypeModule {
    std::vector<std::unique_ptr<FileType>> set1;
    std::vector<std::unique_ptr<FileType>> set2;
    std::vector<const FileType *> registry;
};

// Builds and registers the eight members of FileTypes1, then the ten of
// FileTypes2 (the same eight as records of their own, plus "text/all" and
// "application/dcs"). Start-up calls each once, FileTypes1 first.
void CreateFileTypes1();
void CreateFileTypes2();


// The members of each set in build order; empty before the set is built.
std::vector<const FileType *> FileTypes1();
std::vector<const FileType *> FileTypes2();

// The three members the rest of the program uses; nullptr before their set
// is built. Callers never change them.
const FileType *TextPlain();           // FileTypes1: "text/plain"
const FileType *TextCsv();             // FileTypes1: "text/csv"
const FileType *SystemDataFileType();  // FileTypes2: "application/dcs"

inline const QString TextPlainTypeName = QStringLiteral("text/plain");
inline const QString TextCsvTypeName = QStringLiteral("text/csv");
inline const QString SystemDataTypeName = QStringLiteral("application/dcs");

// Every registration in the order it was made (18 after start-up).
std::vector<const FileType *> RegisteredFileTypes();

// The first registered type of that name; nullptr when none is.
const FileType *RegisteredFileType(const QString &typeName);

// The type name of a file by its extension, compared without regard to
// letter case: the first registered type whose list holds the extension
// (entries with or without their leading "." count alike). Empty when no
// registered type lists it. So ".txt", ".tab" and ".dat" give "text/plain",
// ".csv" "text/csv" and ".dcs" "application/dcs".
QString FileTypeNameForFile(const QString &path);

// A file-dialog filter for the type, e.g. "text/csv (*.csv)".
QString FileDialogFilter(const FileType &type);

}  // namespace veltrona
