// The network module's entry point: HTTP over libcurl.
#include "engine/modules/Modules.h"
#include "engine/net/CurlTransport.h"

namespace eng {
namespace {

std::unique_ptr<HttpTransport> OpenTransport() { return std::make_unique<CurlTransport>(); }

const NetModule kNet{OpenTransport};

}  // namespace
}  // namespace eng

extern "C" const eng::NetModule* tobrel_net_module() { return &eng::kNet; }
