#pragma once
// How every screen tells the user what a host operation came to, and the
// choose-one entry of the combo boxes.
#include <string>

#include "contracts/BusinessObjects.h"

// A result of kind 2 carries the path of a report file: the host's result
// viewer shows it and the file is deleted afterwards (even when the viewer
// can't be had: the report is a scratch file nobody else reads). Any other
// kind shows its text as a plain message. An empty text, or no result, shows
// nothing. Failures, the message service that can't be had among them, are
// logged as "[ShowOperationResult]..." and never raise.
void ShowOperationResult(const std::wstring& title, IOperationResult* result, const std::wstring& buttonCaption);

// The choose-one entry in front of CR LF separated combo items; items made of
// blanks alone give that entry alone.
std::wstring AddPleaseSelectItem(const std::wstring& items);
