#pragma once
// Registers the skill components with the template registry.
class SkillTypes {
public:
    static void Register();
};
