// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "case_table.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace razu::cases {

namespace {

using nlohmann::json;

// Every required member is fetched through here, so a gap in the table is reported with the key
// and the JSON of the object that lacks it. The reference points into `object` and lives no longer
// than it.
const json& Field(const json& object, const char* key)
{
    if (!object.is_object() || !object.contains(key))
        throw std::runtime_error(std::string("no \"") + key + "\" in " + object.dump());
    return object.at(key);
}

std::string Text(const json& object, const char* key)
{
    return Field(object, key).get<std::string>();
}

// An empty array is refused like a missing one, since a suite instantiated from it would have no
// row to run.
const json& Section(const json& table, const char* key)
{
    const json& section = Field(table, key);
    if (!section.is_array() || section.empty())
        throw std::runtime_error(std::string("the section \"") + key + "\" holds no case");
    return section;
}

LongueurTexts Lengths(const json& texts)
{
    // Checked before the loop: a fifth text would otherwise be dropped unnoticed, and a missing
    // one reported without the array.
    if (!texts.is_array() || texts.size() != kLongueurs.size())
        throw std::runtime_error("not four lengths: " + texts.dump());
    LongueurTexts lengths;
    // The enumerator's value is the index in the array, so the order of the texts in the table
    // must be that of the enumeration.
    for (const Longueur longueur : kLongueurs)
        lengths[longueur] = texts.at(static_cast<std::size_t>(longueur)).get<std::string>();
    return lengths;
}

CalculCase CalculRow(const json& row)
{
    CalculCase c;
    c.name = Text(row, "name");
    c.text = Text(row, "text");
    const std::string separator = Text(row, "separator");
    // The size counts bytes: an empty text is refused, and so is a separator such as U+066B, which
    // takes two bytes in UTF-8.
    if (separator.size() != 1)
        throw std::runtime_error(c.name + ": a separator of one character, not \"" + separator + "\"");
    c.separator = separator[0];
    c.frequencyKHz = Field(row, "frequency_khz").get<std::int32_t>();
    c.metres = Lengths(Field(row, "metres"));
    // Without the key `feet` stays empty; with it, all four texts are required.
    if (row.contains("feet"))
        c.feet = Lengths(row.at("feet"));
    return c;
}

} // namespace

// The first row of that name wins. The reference points into `calcul`, so changing that vector can
// invalidate it.
const CalculCase& CaseTable::Calcul(std::string_view name) const
{
    for (const CalculCase& c : calcul)
        if (c.name == name)
            return c;
    throw std::runtime_error("no calcul case named \"" + std::string(name) + "\"");
}

CaseTable ParseCaseTable(std::string_view text)
{
    try {
        const json table = json::parse(text);
        CaseTable cases;
        for (const json& row : Section(table, "calcul"))
            cases.calcul.push_back(CalculRow(row));
        for (const json& row : Section(table, "no_change"))
            cases.noChange.push_back({Text(row, "name"), Text(row, "text")});
        for (const json& row : Section(table, "bad_text")) {
            BadTextCase c{Text(row, "name"), Text(row, "text"), Text(row, "message"), {}};
            c.terminalMessage = row.contains("terminal_message") ? Text(row, "terminal_message") : c.message;
            cases.badText.push_back(std::move(c));
        }
        const json& widening = Field(table, "widening");
        cases.wide = Text(widening, "wide");
        cases.narrow = Text(widening, "narrow");
        // Both must name rows.
        cases.Calcul(cases.wide);
        // The rows returned are dropped: the calls are made for the exception an unknown name
        // throws.
        cases.Calcul(cases.narrow);
        return cases;
    } catch (const nlohmann::json::exception& error) {
        // The JSON library's exceptions do not derive from std::runtime_error. Converted here,
        // they keep the header's promise and reach the handler in ReadCaseTable, which puts the
        // path in front.
        throw std::runtime_error(error.what());
    }
}

CaseTable ReadCaseTable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return ParseCaseTable(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

const CaseTable& Cases()
{
    // A local static is made on the first call, so a suite in another source file may ask for the
    // table during its own static initialisation, whatever the order of the files.
    static const CaseTable cases = [] {
        try {
            return ReadCaseTable(RAZU_CASE_TABLE);
        } catch (const std::exception& error) {
            // Suites read the table while their statics are made, when
            // std::cerr may not be ready yet and other statics half made:
            // C's stream, and an end that runs no destructor.
            std::fprintf(stderr, "The table of cases cannot be read: %s\n", error.what());
            // std::_Exit need not flush C's streams.
            std::fflush(stderr);
            std::_Exit(1);
        }
    }();
    return cases;
}

std::string TestName(std::string_view name)
{
    std::string test;
    // The cast matters because std::isalnum is undefined for a negative char, as bytes of UTF-8
    // can be. Different names can give the same result: "a b" and "a-b" both become "a_b".
    for (const char c : name)
        test += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return test;
}

} // namespace razu::cases
