#include "frame/ModuleError.h"

#include "frame/AnsiText.h"

ModuleError::ModuleError(std::wstring message) : message_(std::move(message)), ansi_(ToAnsi(message_)) {}

std::wstring CurrentExceptionMessage() {
    try {
        throw;
    } catch (const ModuleError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return FromAnsi(e.what());
    } catch (...) {
        return L"未知错误";
    }
}
