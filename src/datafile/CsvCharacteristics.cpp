/*
 * Groups the rows of a long table by characteristic as the source reader streams them through. The
 * header cells must come first, as text of record 0, because begin looks the named columns up
 * among them; column numbers count from 1, and 0 stands for no column. Within a row, text and
 * value only fill the row fields; recordEnd then files the row under its characteristic, and take
 * does the sorting after the last one. Once problem_ is set, use asks for no more cells and
 * recordEnd drops the row.
 */
#include "datafile/CsvCharacteristics.h"

#include <algorithm>
#include <numeric>

namespace zyl {

namespace {

constexpr std::uint64_t progressEvery = 65536;

std::string quotedList(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

}  // namespace

bool CsvCharacteristics::OrderKey::operator<(const OrderKey& other) const
{
    // Keys of different kinds: !text is true just for the number, so 10 comes before "a" and "a"
    // not before 10.
    if (text != other.text)
        return !text;
    return text ? word < other.word : number < other.number;
}

CsvCharacteristics::CsvCharacteristics(LongTableColumns columns) : columns_(std::move(columns)) {}

void CsvCharacteristics::begin(const CsvSourceLayout& layout)
{
    decimalComma_ = layout.decimalComma;
    // The first name that fails sets problem_; the lookups after it return 0 and leave its message
    // alone.
    const auto find = [&](const std::optional<std::string>& name, const char* option) {
        if (!name || problem_)
            return 0;
        const auto at = std::find(names_.begin(), names_.end(), *name);
        if (at == names_.end()) {
            problem_ = std::string(option) + " names no column of the header: \"" + *name +
                       "\" (its columns: " + quotedList(names_) + ")";
            return 0;
        }
        return static_cast<int>(at - names_.begin()) + 1;
    };
    by_ = find(columns_.by, "--by");
    value_ = find(columns_.value, "--value");
    subgroup_ = find(columns_.subgroup, "--subgroup-column");
    order_ = find(columns_.order, "--order");
    if (problem_)
        return;
    if (value_) {
        valueName_ = *columns_.value;
        return;
    }
    for (int k = 1; k <= static_cast<int>(names_.size()); ++k)
        if (k != by_ && k != subgroup_ && k != order_)
            candidates_.push_back(k);
    // A single column left over is taken without looking at its cells. With several, value_ stays
    // 0 until the end of the first row; firstRow_ has a spare entry so that column numbers index
    // it directly.
    if (candidates_.empty())
        problem_ = "the header has no column of values besides those named";
    else if (candidates_.size() == 1)
        value_ = candidates_.front();
    if (value_)
        valueName_ = names_[static_cast<std::size_t>(value_ - 1)];
    else
        firstRow_.resize(names_.size() + 1);
}

CsvCellUse CsvCharacteristics::use(int column) const
{
    if (problem_)
        return CsvCellUse::none;
    if (column == value_)
        return CsvCellUse::number;
    if (column == by_ || column == subgroup_ || column == order_)
        return CsvCellUse::text;
    // While the column of values is undecided the candidates are read as text, since a cell that
    // is no number must rule its column out and not fail.
    if (!value_ && std::find(candidates_.begin(), candidates_.end(), column) != candidates_.end())
        return CsvCellUse::text;
    return CsvCellUse::none;
}

std::optional<std::string> CsvCharacteristics::text(int column, const CsvText& cell)
{
    if (cell.record == 0) {
        names_.emplace_back(cell.text);
        return std::nullopt;
    }
    if (column == by_) {
        rowBy_.assign(cell.text);
        hasBy_ = true;
    } else if (column == subgroup_) {
        rowSubgroup_.assign(cell.text);
        hasSubgroup_ = true;
    } else if (column == order_) {
        rowOrder_.assign(cell.text);
        hasOrder_ = true;
    } else if (!value_) {
        firstRow_[static_cast<std::size_t>(column)] = csvNumberOf(cell.text, decimalComma_);
    }
    return std::nullopt;
}

void CsvCharacteristics::value(int column, const CsvNumber& number)
{
    if (column == value_)
        rowValue_ = number.value;
}

// Tries the first row's cells of the candidates: with "12.5" in column 3 and "ok" in column 4,
// value_ becomes 3. That row's value came as text and not through value, so rowValue_ is filled
// here or the first measurement would count as missing. With none or several numeric columns,
// value_ goes back to 0.
void CsvCharacteristics::chooseValueColumn()
{
    std::vector<std::string> numeric;
    for (const int k : candidates_)
        if (firstRow_[static_cast<std::size_t>(k)]) {
            value_ = k;
            numeric.push_back(names_[static_cast<std::size_t>(k - 1)]);
        }
    if (numeric.size() == 1) {
        valueName_ = numeric.front();
        rowValue_ = firstRow_[static_cast<std::size_t>(value_)]->value;
    } else {
        value_ = 0;
        problem_ = numeric.empty() ? "no column but those named holds a number in the first row; name the values "
                                     "with --value NAME"
                                   : "the columns " + quotedList(numeric) +
                                         " hold numbers; name the one of the values with --value NAME";
    }
    candidates_.clear();
    firstRow_.clear();
}

void CsvCharacteristics::recordEnd(std::uint64_t record)
{
    if (!value_ && !problem_)
        chooseValueColumn();
    if (problem_)
        return;
    if (record % progressEvery == 0 && progress_)
        progress_(record);
    if (!hasBy_) {
        ++withoutCharacteristic_;
    } else {
        // index_ holds positions in kept_, not pointers, because kept_ moves its records when it
        // grows.
        auto at = index_.find(std::string_view(rowBy_));
        if (at == index_.end()) {
            at = index_.emplace(rowBy_, kept_.size()).first;
            kept_.emplace_back().sample.name = rowBy_;
        }
        keep(kept_[at->second]);
    }
    // The row strings keep their old bytes; these flags alone tell whether they belong to the
    // current row.
    hasBy_ = hasSubgroup_ = hasOrder_ = false;
    rowValue_.reset();
}

void CsvCharacteristics::keep(Kept& kept)
{
    CharacteristicSample& sample = kept.sample;
    if (!rowValue_ || (subgroup_ && !hasSubgroup_)) {
        ++sample.missing;
        return;
    }
    // Grown by an eighth rather than doubled: little more than 8 bytes a value.
    if (sample.values.size() == sample.values.capacity())
        sample.values.reserve(sample.values.size() + std::max<std::size_t>(16, sample.values.size() / 8));
    sample.values.push_back(*rowValue_);
    // Subgroup sizes can't be counted before the sort, so each value keeps its key and its
    // subgroup, in step with sample.values. A row without an order cell gets an empty text key:
    // after the numbers, before other text.
    if (order_) {
        OrderKey key;
        if (const auto number = hasOrder_ ? csvNumberOf(rowOrder_, decimalComma_) : std::nullopt)
            key.number = number->value;
        else
            key = {true, 0, hasOrder_ ? rowOrder_ : std::string()};
        kept.order.push_back(std::move(key));
        if (subgroup_)
            kept.groupOf.push_back(rowSubgroup_);
        return;
    }
    if (!subgroup_)
        return;
    // The run is kept per characteristic, so rows of others in between don't end it: A/1, B/1,
    // A/1, A/2, A/1 gives A the sizes 2, 1, 1.
    if (kept.lastSubgroup && *kept.lastSubgroup == rowSubgroup_) {
        ++sample.subgroupSizes.back();
    } else {
        sample.subgroupSizes.push_back(1);
        kept.lastSubgroup = rowSubgroup_;
    }
}

std::vector<std::size_t> CsvCharacteristics::sizesOf(const std::vector<std::string>& groups)
{
    std::vector<std::size_t> sizes;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0 && groups[i] == groups[i - 1])
            ++sizes.back();
        else
            sizes.push_back(1);
    }
    return sizes;
}

void CsvCharacteristics::putInOrder(Kept& kept)
{
    // rank[i] is the old position of the value that goes to place i: order keys 3, 1, 2 give rank
    // 1, 2, 0, and values 10, 20, 30 become 20, 30, 10. Each position occurs once, so the subgroup
    // strings can be moved out.
    std::vector<std::size_t> rank(kept.order.size());
    std::iota(rank.begin(), rank.end(), std::size_t{0});
    std::stable_sort(rank.begin(), rank.end(),
                     [&](std::size_t a, std::size_t b) { return kept.order[a] < kept.order[b]; });
    std::vector<double> values(rank.size());
    std::vector<std::string> groups(kept.groupOf.empty() ? 0 : rank.size());
    for (std::size_t i = 0; i < rank.size(); ++i) {
        values[i] = kept.sample.values[rank[i]];
        if (!groups.empty())
            groups[i] = std::move(kept.groupOf[rank[i]]);
    }
    kept.sample.values = std::move(values);
    if (!groups.empty())
        kept.sample.subgroupSizes = sizesOf(groups);
}

std::vector<CharacteristicSample> CsvCharacteristics::take()
{
    std::vector<CharacteristicSample> samples;
    samples.reserve(kept_.size());
    for (Kept& kept : kept_) {
        if (order_)
            putInOrder(kept);
        samples.push_back(std::move(kept.sample));
    }
    kept_.clear();
    index_.clear();
    return samples;
}

}  // namespace zyl
