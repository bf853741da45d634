/*
 * Turns analytics calls into named calls on the host's data agent, with the properties dumped to
 * JSON text. The methods are static and hold no state; overloads that take a date or a single
 * property end in the plain form.
 */
#include "services/analytics/analytics_agent_bridge.h"

#include "engine/platform/device.h"
#include "engine/platform/host.h"

namespace game {

// Dereferences the host's service directly, so the host has to be set up before the first call.
HostDataAgent& AnalyticsAgentBridge::agentClass() { return *Host::Services().dataAgent; }

void AnalyticsAgentBridge::Login(Name account, Name) {
    agentClass().Call("setLoginAccount", {account, Device::PlatformName()});
}

std::string AnalyticsAgentBridge::GetDeviceId() { return Device::UniqueId(); }

void AnalyticsAgentBridge::Track(Name eventName, const Json& properties, Name) {
    agentClass().Call("trackEvents", {eventName, properties.Dump()});
}

void AnalyticsAgentBridge::Track(Name eventName, const Json& properties, const DateTime&, Name appId) {
    Track(eventName, properties, appId);
}

void AnalyticsAgentBridge::UserSet(const Json& properties, Name) {
    agentClass().Call("trackUserSet", {properties.Dump()});
}

void AnalyticsAgentBridge::UserSet(const Json& properties, const DateTime&, Name appId) { UserSet(properties, appId); }

void AnalyticsAgentBridge::UserSetOnce(const Json& properties, Name) {
    agentClass().Call("trackUserSetOnce", {properties.Dump()});
}

void AnalyticsAgentBridge::UserAdd(const Json& properties, Name) {
    agentClass().Call("trackUserAdd", {properties.Dump()});
}

void AnalyticsAgentBridge::UserAdd(Name property, Json value, Name appId) {
    // The pair becomes an object of one member: signCount with 1 is sent as {"signCount":1}.
    UserAdd(Json::Object({{property, std::move(value)}}), appId);
}

}  // namespace game
