#pragma once

#include <string>

namespace veltrona::testing {

// A parameterised case's test name from its label: letters and digits kept,
// every run of other characters one underscore. The same label gives the same
// name from run to run.
inline std::string CaseName(const char *label)
{
    std::string name;
    for (const char *c = label; *c; ++c) {
        const bool word = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (word)
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? std::string("unnamed") : name;
}

}  // namespace veltrona::testing
