#pragma once
// Control of the stand-in service library, for the stand-in host application
// and the tests. Not part of the contract: the module never calls these. Load
// "ServiceLibrary.dll" from the path the module loads it from and take these
// by name.
#include <windows.h>
#include <unknwn.h>

#ifdef SERVICELIB_BUILD
#define SERVICELIB_API extern "C" __declspec(dllexport)
#else
#define SERVICELIB_API extern "C" __declspec(dllimport)
#endif

// Makes an operation fail until cleared: "ServiceFactory", "GetFactoryServices",
// "GetDebugger", "LoadServiceConfig", "FindService", "RegisterService",
// "GetNumberedService", "CreateService" (every identifier) or
// "CreateService:{<identifier in upper case>}"; and any operation of a host
// service, record or list by its method name alone ("GetSysParams",
// "ShowMsg", "GetValueByName": on every interface that has it) or as
// "<Interface>.<Method>" ("IKESTRALOTaxManager.GetLastResult"; records and
// lists answer "IBusinessObject.<Method>" and "IItems.<Method>"). A failed
// operation records nothing and answers its failure: E_FAIL and nothing out,
// -1 with a last result text, FALSE, or for a question "no" (ShowAskThree 3);
// a failed IFuncExecutor::ExecuteFunction answers FALSE with "ExecuteMsg=" in
// its parameter text. An empty name clears them all.
SERVICELIB_API void __stdcall StandIn_FailOn(const wchar_t* operation);
SERVICELIB_API void __stdcall StandIn_SetTraceEnabled(BOOL enabled);
// The log records the module wrote, one a line, fields separated by tabs:
// "TraceStart", "TraceEnter\t<name>\t<extra>", "TraceLeave\t<name>\t<extra>",
// "TraceMessage\t<text>\t<extra>\t<code>", "TraceError\t<text>\t<extra>\t<code>",
// "TraceErrorW\t<text>\t<extra>\t<code>" (ANSI texts converted from the system
// code page). Answers the whole length; the buffer holds at most size - 1.
SERVICELIB_API int __stdcall StandIn_ReadTrace(wchar_t* buffer, int size);
// Line ends inside a recorded text are written as the two characters "\r" and "\n".
// The factory operations asked for, one a line: "ServiceFactory",
// "FreeServiceFactory", "SetAppHandle\t<handle in decimal>",
// "SetBusinessCode\t<code>", "LoadServiceConfig\t<folder>\t<text>",
// "FindService\t{ID}", "CreateService\t{ID}", "RegisterService\t{ID}",
// "RegisterServiceRef", "GetNumberedService\t<number>", and the help service's
// "NotifyPageShown\t<code>", "NotifyPageClosed", "ShowBusinessGuide\t<code>",
// "ShowCommonQuestions\t<code>", and the message service's "ShowMsg\t<text>\t<kind>",
// "GetResultViewer", "ShowResultFile\t<path>\t<caption>\t<title>\t<1 when the
// file still existed, else 0>" followed, when it existed, by
// "ResultFileText\t<the file's text>" (ANSI of the system code page, or UTF-8
// or UTF-16 after a byte-order mark), "ConfirmMsg\t<text>\t<kind>\t<1|0>",
// "AskYesNo\t<text>\t<1|0>", "ShowAskThree\t<title>\t<text>\t<buttons>\t<1..3>"
// (the last field is the answer given), the error sink's "BeginWait\t<depth>",
// "EndWait\t<depth>" and "SinkMessage\t<text>" (what a host operation
// reported), and of the smaller services "CheckSavePath\t<path>\t1" or
// "CheckSavePath\t<path>\t0\t<the host's message>",
// "SetLastSendTime\t<yyyy-mm-dd hh:nn:ss>", "ExecuteFunction\t<code>\t<parameter
// text>", "PreparePeriod\t<period>\t<function code>"; and what the filing
// managers carried out (nothing for an operation they refused), reports and
// batches named by their keys in the sample, several separated by ",":
// "GenerateDeclareData\t<period>", "SendDeclaration\t<keys>",
// "FetchFeedback\t<keys>", "VoidDeclaration\t<key>", "StartCorrection\t<key>",
// "UndoDeclaration\t<key>", "PayTax\t<agreement number>\t<batch keys>",
// "FetchPaymentFeedback\t<batch keys>" (for the batches handed in) or
// "FetchPaymentFeedback" (for every payment waiting in the condition's months),
// "ExportToExcel\t<kind key>\t<path>\t<rows written below the captions>".
// The annual records: "PrepareEdit\t<record key>\t<reserved1>\t<reserved2>"
// (likewise "PrepareEditEx" and "InitNewRecord"; a record not yet stored has
// an empty key), "PrintSummaryItems\t<count>\t<record keys, comma
// separated>", "<PrintWorkPeriodSheet | PrintWageIncomeSheet |
// PrintExemptIncomeSheet | PrintDeductionSheet | PrintSettlementSheet>\t<record
// key>\t<person's name>\t<rows the sheet has>\t<the twelve month lengths, comma
// separated>", "ExportSummaryItems\t<path>\t<count>",
// "ExportSummaryItem\t<path>\t<record key>\t<sheet>" (the file is written: a
// TAB-separated UTF-16 text), "SaveSummaryItems\t<command>\t<record keys>"
// for a save that stored, and with it, for each insurance summary it kept,
// "KeepInsuranceDetails\t<manager>\t<person key>\t<month>\t<code>:<amount
// deducted>,..." (InsuranceManagers.h).
SERVICELIB_API int __stdcall StandIn_ReadCalls(wchar_t* buffer, int size);
SERVICELIB_API void __stdcall StandIn_ClearRecords();
// An entry of the service-class registry (numbered service 389).
SERVICELIB_API void __stdcall StandIn_RegisterServiceClass(const wchar_t* name, LONG value);
SERVICELIB_API void __stdcall StandIn_SetChannelVisible(BOOL visible);
// LoadServiceConfig takes an INI-style text: one that does not begin with "["
// (a text deciphered under a wrong key, say) is refused as a made failure is.
// The text GetLastErrorText answers after LoadServiceConfig failed; by
// default "服务配置信息无效".
SERVICELIB_API void __stdcall StandIn_SetLastErrorText(const wchar_t* text);
// Has the factory create and register its own instance of a known service,
// as another module of the process would have.
SERVICELIB_API BOOL __stdcall StandIn_RegisterInstance(REFGUID id);
// How many module variables the factory would empty on release.
SERVICELIB_API int __stdcall StandIn_RegisteredRefCount();
// From now on SetAppHandle_50F165E61988 registers a process-wide window class
// of this name (CS_GLOBALCLASS, carrying this library's two entry points)
// before it answers, as another module of the process publishing the library
// at that very moment would; a mailbox of that name can then no longer be
// registered by its caller. An empty name takes the class back.
SERVICELIB_API void __stdcall StandIn_RegisterClassOnAppHandle(const char* className);
// Answers for the next questions (ConfirmMsg, AskYesNo, ShowAskThree), first
// queued first used: for a yes/no question any answer but 0 is yes, the
// three-way question takes 1, 2 or 3 (anything else is 3). With none queued
// every question is answered yes (1).
SERVICELIB_API void __stdcall StandIn_QueueAnswer(int answer);
// The queued answers not used yet.
SERVICELIB_API int __stdcall StandIn_PendingAnswers();
// Forgets the queued answers not used yet: a question that was not asked
// leaves none behind for a later one.
SERVICELIB_API void __stdcall StandIn_ClearAnswers();
// Changes a setting of the sample employer by the name and value text of its
// data file's [Settings] or [Agent] section ("CurrentPeriod", "202412"). FALSE
// for a name no part knows, a value that doesn't fit, or no sample loaded.
SERVICELIB_API BOOL __stdcall StandIn_SetSetting(const wchar_t* name, const wchar_t* value);
// Loads the sample employer from another data file (nothing or empty: the
// default "SampleEmployer.txt" beside the library, else beside the program).
// FALSE when the file is missing, empty or malformed: then no sample is
// loaded, every CreateService and LoadServiceConfig refuses, and the
// factory's GetLastErrorText says why.
SERVICELIB_API BOOL __stdcall StandIn_LoadData(const wchar_t* path);
// Adds `count` eligible persons to the sample (for sizes it doesn't have),
// each with twelve months of wage data of the current period's annual
// declaration year, so that GenerateAnnualData makes a record for each;
// answers how many persons it holds then, -1 without a sample.
SERVICELIB_API int __stdcall StandIn_GeneratePersons(int count);
// Back to a fresh load: no failures, tracing on, no records, no
// registrations, no queued answers, the default sample loaded anew.
SERVICELIB_API void __stdcall StandIn_Reset();
// Keeps a commercial health or tax-deferred pension insurance summary the
// insurance managers made as the saved one of its person and income month, as
// the annual tax manager's save does with the summaries of a record's rows: a
// later LoadInsuranceSummary of that month answers its details (none: the
// saved ones are forgotten). FALSE for anything else, a summary without a
// person or a month, more than five details, or no sample loaded.
SERVICELIB_API BOOL __stdcall StandIn_SaveInsuranceSummary(IUnknown* summary);
