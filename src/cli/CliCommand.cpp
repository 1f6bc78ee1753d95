// savorbridge-cli: the registry of subcommands by name.
#include "cli/CliCommand.h"

CliRegistry& CliRegistry::Instance() {
    // A function-local static exists before the first CliRegistrar uses it, whatever order the
    // files initialise in.
    static CliRegistry registry;
    return registry;
}

void CliRegistry::Add(CliCommand command) {
    auto name = command.name;
    // A second command with the same name replaces the first.
    m_commands.insert_or_assign(std::move(name), std::move(command));
}

const CliCommand* CliRegistry::Find(const std::string& name) const {
    const auto found = m_commands.find(name);
    return found == m_commands.end() ? nullptr : &found->second;
}
