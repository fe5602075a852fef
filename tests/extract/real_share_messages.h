// Share messages as people copy them from public text (share ids and codes replaced by random
// ones of the same shape), with the link a person opens and the code a person types. Line
// breaks are CR LF, as on the Windows clipboard.
#pragma once

#include <vector>

namespace qp {

struct RealShareMessage {
    const char* id;
    const char* message;
    const char* link;
    const char* code;  // empty: the share has none
};

// Every message, in code-page-936 bytes (the literals are compiled to them).
const std::vector<RealShareMessage>& real_share_messages();

}  // namespace qp
