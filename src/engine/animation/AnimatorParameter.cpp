/*
 * Reads one parameter from its node, taking the name from the key, the hash from the name, and the
 * type from either the bare value or a map.
 */
#include "engine/animation/AnimatorParameter.h"

#include "engine/assets/Fields.h"

namespace engine {

AnimatorParameter AnimatorParameter::FromData(const Node& node) {
    AnimatorParameter parameter;
    parameter.name = node.Key();
    parameter.hash = AnimatorHash(parameter.name);
    parameter.source = node;
    if (node.IsMap()) {
        node.AllowOnly({"type", "value"});
        parameter.type = ReadValue<AnimatorParameterType>(node["type"]);
        if (const Node* value = node.Find("value")) {
            // Only a Bool's start is written as true or false; a Trigger's is a number.
            parameter.value =
                parameter.type == AnimatorParameterType::Bool ? (value->Bool() ? 1.0f : 0.0f) : value->Float();
        }
    } else {
        parameter.type = ReadValue<AnimatorParameterType>(node);
    }
    // Rounded so that an Int starts whole.
    if (parameter.type == AnimatorParameterType::Int) parameter.value = static_cast<float>(RoundToInt(parameter.value));
    return parameter;
}

}  // namespace engine
