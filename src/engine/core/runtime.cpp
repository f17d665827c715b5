/*
 * Keeps a pointer to the one living runtime and drives its services, which it owns in the order
 * they were installed. Each service type has a numbered slot by which the free functions find it,
 * while the owning list sets the running order. Step takes the whole list through one phase before
 * the next begins. The destructor tears down the scenes first, then releases the services from the
 * last to the first.
 */
#include "engine/core/runtime.h"

#include "engine/core/guarded.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() : Runtime(Options()) {}

Runtime::Runtime(Options runOptions) : options(std::move(runOptions)) {
    if (current) {
        throw std::logic_error("There is a runtime already");
    }
    // Set before the installs, because InstallService reaches this object through Current().
    current = this;
    // Time goes first in the list, so it has moved to the new frame before the services behind it
    // run Phase::Input.
    Install<Time>(std::make_unique<Time>(options.wallClock, options.startTimeMs));
    Install<Random>(std::make_unique<Random>(options.seed));
    Use<Scenes>();
}

Runtime::~Runtime() {
    Use<Scenes>().TearDownAll();
    while (!services.empty()) {
        // Off the list before its destructor runs at the end of this pass, with current still set
        // for whatever that destructor calls.
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("There is no runtime");
    }
    return *current;
}

std::filesystem::path Runtime::ContentBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void Runtime::Step() {
    for (int phase = 0; phase <= static_cast<int>(Phase::Outgoing); ++phase) {
        // By index, because a service may make another.
        for (size_t i = 0; i < services.size(); ++i) {
            Service& service = *services[i];
            Guarded(&service, "a frame", [&] { service.Run(static_cast<Phase>(phase)); });
        }
    }
}

void Runtime::StepFor(float seconds) {
    for (long frames = std::lround(seconds * Time::kFramesPerSecond); frames > 0; --frames) {
        Step();
    }
}

bool Runtime::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first step and again after the last: a limit of 0.05 s
    // gives 3 frames and up to 4 tests.
    for (long frames = std::lround(limitSeconds * Time::kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Runtime::Notify(AppEvent event) {
    Use<Scenes>().NotifyComponents(event);
    for (size_t i = 0; i < services.size(); ++i) {
        Service& service = *services[i];
        Guarded(&service, "an app event", [&] { service.OnAppEvent(event); });
    }
}

namespace detail {

size_t NewServiceSlot() {
    static size_t count = 0;
    return count++;
}

Service* FindService(size_t slot) {
    return current && slot < current->slots.size() ? current->slots[slot].Get() : nullptr;
}

Service& InstallService(size_t slot, std::unique_ptr<Service> service) {
    Runtime& runtime = Runtime::Current();
    runtime.slots.resize(std::max(runtime.slots.size(), slot + 1));
    // Null for an empty slot, which matches no entry, so nothing is erased. A replacement does not
    // inherit the old place in the list but joins at its end.
    const Service* const replaced = runtime.slots[slot].Get();
    std::erase_if(runtime.services, [replaced](const auto& other) { return other.get() == replaced; });
    runtime.slots[slot] = service.get();
    return *runtime.services.emplace_back(std::move(service));
}

void ThrowNoService(const std::type_info& type) {
    throw std::logic_error("No " + TypeName(type) + " is installed");
}

}  // namespace detail
}  // namespace engine
