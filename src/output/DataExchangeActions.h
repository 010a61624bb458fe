#pragma once

#include <QString>

// The data-exchange operations that the choice dialog's Continue button starts
// on the Statistical Tools page. The data subsystem implements them and
// registers its implementation at start-up.

namespace veltrona {

class DataExchangeActions
{
public:
    virtual ~DataExchangeActions() = default;
    virtual void ExportTabDelimited() = 0;
    virtual void ExportCommaDelimited() = 0;
    // The imports ask for a file and read it; true when a file was chosen
    // and read, so the dialog's work is done. kind is "tab" or "csv".
    virtual bool ImportTextDataFile(const QString &kind) = 0;
    virtual bool OpenSystemDataFile() = 0;
};

// The implementation in use, or nullptr (the exports and imports then do
// nothing). The caller keeps ownership.
void SetDataExchangeActions(DataExchangeActions *actions);
DataExchangeActions *CurrentDataExchangeActions();

}  // namespace veltrona
