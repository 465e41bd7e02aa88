#pragma once
// Whole files as bytes.
#include <string>

// Creates or overwrites the file; raises a ModuleError when it can't.
void SaveStringToFile(const std::string& bytes, const std::wstring& fileName);
// Reads every byte, denying other writers meanwhile; raises when it can't.
std::string LoadStringFromFile(const std::wstring& fileName);
