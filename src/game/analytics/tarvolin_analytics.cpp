/*
 * Registers the tracker type; its behaviour is inline in the header.
 */
#include "game/analytics/tarvolin_analytics.h"

namespace frizo {

REGISTER_TRACKER(TarvolinAnalytics);

}  // namespace frizo
