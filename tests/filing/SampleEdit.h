#pragma once
// Samples made from the stand-in's own: the default sample employer with the
// rows of one section changed, for a test's own data file.
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/FileText.h"
#include "support/TestSupport.h"

// The sample employer with the rows of one section changed: `edit` gets each
// row's fields (TAB-separated) and may change them.
template <class Edit>
std::string SampleWith(const std::string& section, Edit edit) {
    std::istringstream in(LoadStringFromFile(BinDir() + L"SampleEmployer.txt"));
    std::ostringstream out;
    std::string line;
    bool inSection = false;
    bool header = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            inSection = line.rfind("[" + section + "]", 0) == 0;
            header = true;
        } else if (inSection && !line.empty() && line[0] != '#' && !std::exchange(header, false)) {
            std::vector<std::string> fields;
            std::istringstream row(line);
            for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
            // A last field that is empty leaves no field to getline.
            if (line.back() == '\t') fields.emplace_back();
            edit(fields);
            line.clear();
            for (const std::string& field : fields) line += (line.empty() ? "" : "\t") + field;
        }
        out << line << "\n";
    }
    return out.str();
}
