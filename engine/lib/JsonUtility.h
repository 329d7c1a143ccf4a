#pragma once
// Records to and from compact JSON through nlohmann/json's ordered objects,
// so members are written in the order the record's to_json adds them. A
// record type provides, next to it (found by argument-dependent lookup):
//   void to_json(nlohmann::ordered_json& j, const Record& r) {
//       j["Index"] = r.Index; j["ListCard"] = r.ListCard; }
//   void from_json(const nlohmann::ordered_json& j, Record& r) {
//       JsonUtility::Read(j, "Index", r.Index); JsonUtility::Read(j, "ListCard", r.ListCard); }
// Reading starts from a default record and JsonUtility::Read leaves a member
// alone when the document lacks it (or holds the wrong type), so a missing
// field keeps its default; unknown members are ignored.
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// What a text held: a record, the document `null` (or nothing at all), or
// text that is not JSON or does not fit the record.
enum class JsonReadResult { Read, Null, Broken };

class JsonUtility {
public:
    template <class T> static std::string ToJson(const T& record) {
        nlohmann::ordered_json j = record;
        return j.dump();
    }

    // Nothing for an empty (or blank) text or the document `null`; nothing,
    // with a logged warning, for text that does not parse into a T.
    template <class T> static std::optional<T> FromJson(std::string_view text) {
        T record{};
        if (!FromJsonOverwrite(text, record))
            return std::nullopt;
        return record;
    }

    // Reads the members present in `text` into `record`, leaving the others.
    // False (record untouched) when there is nothing to read or it is broken.
    template <class T> static bool FromJsonOverwrite(std::string_view text, T& record) {
        std::optional<nlohmann::ordered_json> document = Parse(text);
        if (!document)
            return false;
        try {
            T read = record;
            document->get_to(read);
            record = std::move(read);
            return true;
        } catch (const nlohmann::json::exception& e) {
            LogWarning(Str("JsonUtility: the document does not fit the record: ", e.what()));
            return false;
        }
    }

    // Like FromJsonOverwrite, telling `null` (and blank text) from broken
    // text; `record` is changed only on Read. `error` gets the reason for Broken.
    template <class T>
    static JsonReadResult TryFromJson(std::string_view text, T& record, std::string* error = nullptr) {
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return JsonReadResult::Null;
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
        if (document.is_discarded()) {
            if (error)
                *error = Str("not valid JSON (", text.size(), " characters)");
            return JsonReadResult::Broken;
        }
        if (document.is_null())
            return JsonReadResult::Null;
        try {
            T read = record;
            document.get_to(read);
            record = std::move(read);
            return JsonReadResult::Read;
        } catch (const nlohmann::json::exception& e) {
            if (error)
                *error = Str("the document does not fit the record: ", e.what());
            return JsonReadResult::Broken;
        }
    }

    // Copies member `key` into `field` when it is there and converts;
    // otherwise leaves `field` as it was. A number outside an integer
    // field's range does not convert.
    template <class F> static void Read(const nlohmann::ordered_json& j, const char* key, F& field) {
        if (!j.is_object())
            return;
        auto it = j.find(key);
        if (it == j.end() || it->is_null())
            return;
        try {
            if (!Fits<F>(*it)) {
                LogWarning(Str("JsonUtility: member '", key, "' is out of range; default kept"));
                return;
            }
            F value = it->template get<F>();
            field = std::move(value);
        } catch (const nlohmann::json::exception&) {
            LogWarning(Str("JsonUtility: member '", key, "' has the wrong type; default kept"));
        }
    }

    // The document, or nothing for empty text, `null` or a parse error
    // (logged).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text);

private:
    template <class T> struct IsVector : std::false_type {};
    template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

    // Whether the numbers in `j` fit F's integers: the library's conversion
    // of one that does not is undefined (a fraction) or wraps.
    template <class F> static bool Fits(const nlohmann::ordered_json& j) {
        if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>) {
            if (j.is_number_unsigned())
                return std::in_range<F>(j.get<std::uint64_t>());
            if (j.is_number_integer())
                return std::in_range<F>(j.get<std::int64_t>());
            if (j.is_number_float()) {
                const double v = j.get<double>();
                return v > static_cast<double>(std::numeric_limits<F>::min()) - 1.0 &&
                       v < static_cast<double>(std::numeric_limits<F>::max()) + 1.0;
            }
        } else if constexpr (IsVector<F>::value) {
            if (j.is_array())
                for (const auto& element : j)
                    if (!Fits<typename F::value_type>(element))
                        return false;
        }
        return true;
    }
};

} // namespace engine
