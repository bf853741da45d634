/*
 * Holds the parts of `Any` and `Args` that need no template: the text form, the failed cast and
 * the checked index.
 */
#include "engine/core/args.h"

namespace engine {

std::string Any::Text() const {
    if (toText) return toText(value);
    if (const Tracked* object = Exactly<Ref<Tracked>>().Get()) return ClassName(typeid(*object));
    return IsNull() || IsExpired() ? "" : ClassName(value.type());
}

// The constructor stores no empty `Ref`, so one found empty here has lost its object since.
bool Any::IsExpired() const { return value.type() == typeid(Ref<Tracked>) && !Exactly<Ref<Tracked>>(); }

void Any::ThrowWrongType(const std::type_info& wanted) const {
    throw Error(
        Format("an argument is {0}, not {1}", IsNull() ? "absent" : ClassName(value.type()), ClassName(wanted)));
}

const Any& Args::At(int index) const {
    if (index < 0 || index >= Size()) throw Error(Format("no argument {0} among {1}", index, Size()));
    return values[index];
}

}  // namespace engine
