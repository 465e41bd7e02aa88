#pragma once
// The payments of the sample: the agent's three-party agreements, the batches
// still to pay and the payments made, each batch with its collection items.
//
// [Agreements]: SFXYH (number, unique), KHYH (bank), ZHMC (account name),
//   JKZH (account), PPM (match key, compared with the agent's MatchKey), YXBZ
//   (1 valid, 0 not).
// [PayableBatches]: PCKEY (the batch's key), SDYF, BBKEY (the report it pays,
//   of the same period), YBTSE (tax to pay), KKJE (what a payment deducts),
//   JKQX (deadline), JKZT (0 not paid, 2 a payment failed).
// [PaymentHistory]: PCKEY, SDYF, BBKEY, YBTSE, KKJE, SJSE (paid), FKJE (what
//   the bureau's feedback says was deducted), JKQX, JKRQ (payment date), JKZT
//   (1 paid and confirmed, 5 paid without feedback), SFXYH (the agreement
//   paid under, empty for none), YJS (1: settled by the bureau).
// [CollectionItems]: PCKEY (a batch of either section), ZSPM, SL (rate in
//   percent), SKSSQ_Q, SKSSQ_Z (tax period), YBTSE, SJSE, JKQX.
// Batch keys are unique across both sections, a report has at most one batch,
// every batch has collection items and its YBTSE is the sum of theirs. A
// report's payment state is the state of its batch.
//
// A payable batch is offered while its report is declared and no void request
// of it is pending. A payment moves the batch to the history as paid without
// feedback; the bureau's feedback then confirms it.
#include <string_view>
#include <vector>

#include "contracts/ComPtr.h"
#include "host/servicelib/store/DeclareReports.h"
#include "host/servicelib/store/PaymentRecords.h"
#include "host/servicelib/store/Store.h"

namespace standin {

class CodeTables;

class Payments final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;

    const std::vector<ComPtr<Agreement>>& Agreements() const { return agreements_; }
    // Nothing for a number no agreement has.
    const Agreement* FindAgreement(std::wstring_view number) const;
    // The batches that can be paid now, in the file's order.
    std::vector<PaymentBatch*> Payable() const;
    // The payments made, oldest first.
    const std::vector<ComPtr<PaymentBatch>>& History() const { return history_; }
    // Either section's batch of that key; nothing for none.
    PaymentBatch* FindPayable(std::wstring_view key) const;
    PaymentBatch* FindHistory(std::wstring_view key) const;

    // Deducts the batch under the agreement on `day`: it moves to the history,
    // paid without feedback.
    void Pay(PaymentBatch& batch, const Agreement& agreement, DATE day);
    // The bureau's deduction feedback on a paid batch: confirmed and settled.
    void Confirm(PaymentBatch& batch);
    // A report the bureau has just declared gets a batch of its tax to pay,
    // unless it has one or nothing to pay.
    void OpenBatchFor(const DeclareReport& report);

private:
    void LoadAgreements(const DataFile& file);
    void LoadBatches(const DataTable& table, bool paid);
    void LoadItems(const DataFile& file);
    PaymentBatch* FindAny(std::wstring_view key) const;
    bool HasBatchFor(std::wstring_view reportKey) const;

    DeclareReports* reports_ = nullptr;
    const CodeTables* codes_ = nullptr;
    std::vector<ComPtr<Agreement>> agreements_;
    std::vector<ComPtr<PaymentBatch>> payable_;
    std::vector<ComPtr<PaymentBatch>> history_;
};

}  // namespace standin
