#pragma once
// Small pieces of Czech the report is put together from.

#include <cstdint>
#include <string>

// The noun form that goes with a count: 1 soubor, 2-4 soubory, 0 and 5+ souborů.
std::string CountedNoun(std::int64_t count, const char* one, const char* twoToFour, const char* many);

// "3 soubory", "1 semeno", ...
std::string Counted(std::int64_t count, const char* one, const char* twoToFour, const char* many);

// Characters on screen, not bytes: Czech letters take two bytes in UTF-8.
std::size_t DisplayWidth(const std::string& utf8);

// text followed by blanks up to width characters (at least one blank).
std::string PaddedTo(const std::string& utf8, std::size_t width);
