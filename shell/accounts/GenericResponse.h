#pragma once
#include <optional>
#include <string>

namespace Velmora {

// The envelope of every answer of the account server.
template <class T>
struct GenericResponse {
    int status = 0; // 0 is success, else an ErrorCodes value (-1: a client-side step failed)
    std::optional<std::string> error;
    std::optional<T> data;

    template <class V>
    void Fields(V& v)
    {
        v("status", status)("error", error)("data", data);
    }
};

// An answer's payload kept as it came (raw JSON text), for envelopes read before their type
// is known.
struct JsonObject {
    std::string text;
};

} // namespace Velmora
