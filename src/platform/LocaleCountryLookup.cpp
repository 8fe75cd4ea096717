/*
 * Answers from the system's locale settings, without any network request.
 */
#include "platform/LocaleCountryLookup.h"

#include "engine/host/SystemInfo.h"

std::string LocaleCountryLookup::LookUp() { return eng::SystemInfo::Territory(); }
