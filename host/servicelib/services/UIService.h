#pragma once
// The host's message service as the stand-in has it: nothing is shown, every
// message, question and report is recorded (the call records), and questions
// take their answers from a queue the test or the demo fills.
#include <string>

#include "contracts/HostServices.h"

namespace standin {

IUIService* NewUIService();

// The answers of the next questions, first queued first used. For ConfirmMsg
// and AskYesNo any answer but 0 is yes; ShowAskThree takes 1, 2 or 3 (anything
// else counts as 3). With the queue empty every question is answered yes (1).
void QueueAnswer(int answer);
int PendingAnswers();
void ClearAnswers();
// Empties the queue and the error sink's wait bracket.
void ResetUi();

// Reports a message of a host operation into the sink the module handed it
// (recorded as "SinkMessage\t<text>"); nothing happens without a sink.
void ReportToSink(IErrorSink* sink, const std::wstring& text);

}  // namespace standin
