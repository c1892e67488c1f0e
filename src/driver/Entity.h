#pragma once

#include <cstdint>
#include <string_view>

#include "driver/EntityKind.h"

class P_Define;
class P_Symbol;

// One named entity of the Trellan data (a function, a type, a data item, a
// macro ...): its kind and name, which make its identity in the entity
// registry (EntityRegistry.h), its id, the symbol it was made for, the
// defines that stand for it and the file paths the writer sets explicitly.
//
// A plain value: copying copies every field. The entity holds no text of its
// own: its name and paths view texts that others keep (the registry keeps the
// names of the entities it stores, and the paths are literals), and the model
// handles are shared, not counted (the model keeps them until exit). A
// default record has kind 0, an empty name and paths, id 0, null handles and
// both lines 0.
class Entity {
public:
    Entity() = default;

    // The key fields. Set them only before the entity enters the registry.
    // The entity views the text of name, which must stay at its address as
    // long as the entity is used: the registry stores entities with a name of
    // its own (EntityRegistry.h), which it keeps until exit.
    const EntityKind& kind() const { return m_kind; }
    std::string_view name() const { return std::string_view(m_name, m_nameSize); }
    void setKind(EntityKind kind) { m_kind = kind; }
    void setName(std::string_view name);

    // 1, 2, 3 ... in order of creation once registered; 0 before.
    std::int32_t id() const { return m_id; }
    void setId(std::int32_t id) { m_id = id; }

    // The symbol the entity was made for; may be null.
    P_Symbol* owner() const { return m_owner; }
    void setOwner(P_Symbol* owner) { m_owner = owner; }

    // The symbol's definition, or null.
    P_Define* definition() const { return m_definition; }
    bool hasDefinition() const { return m_definition != nullptr; }
    void setDefinition(P_Define* define) { m_definition = define; }

    // The define that stands for the symbol otherwise, or null.
    P_Define* kindCDefine() const { return m_kindCDefine; }
    void setKindCDefine(P_Define* define) { m_kindCDefine = define; }

    // Paths set explicitly by the writer (the placeholder "../.." of an
    // occurrence without file); "" when none was set. A null text stores the
    // empty path. The text is copied into the string pool (internName), so
    // the entity keeps a pointer that stays valid until exit.
    const char* filePath() const { return m_filePath; }
    const char* definitionPath() const { return m_definitionPath; }
    void setFilePath(const char* path);
    void setDefinitionPath(const char* path);
    bool hasFilePath() const { return *m_filePath != '\0'; }
    bool hasDefinitionPath() const { return *m_definitionPath != '\0'; }

    // Explicit lines; 0 unless set (trelimp sets neither).
    std::uint32_t line() const { return m_line; }
    std::uint32_t definitionLine() const { return m_definitionLine; }
    void setLine(std::uint32_t line) { m_line = line; }
    void setDefinitionLine(std::uint32_t line) { m_definitionLine = line; }

private:
    EntityKind m_kind = EntityKinds::kNone;
    std::int32_t m_id = 0;
    std::uint32_t m_nameSize = 0;
    std::uint32_t m_line = 0;
    std::uint32_t m_definitionLine = 0;
    const char* m_name = "";
    P_Symbol* m_owner = nullptr;
    P_Define* m_definition = nullptr;
    P_Define* m_kindCDefine = nullptr;
    const char* m_filePath = "";
    const char* m_definitionPath = "";
};

// Derived queries.

// The definition when set, else the kind-C define (either may be null).
P_Define* entityDefine(const Entity& entity);

// The line of the entity's declaration: line() when a file path is set;
// else the kind-C define's line when there is one; else line().
std::uint32_t entityLine(const Entity& entity);

// The same for the definition: definitionLine() when a definition path is
// set; else the definition's line; else definitionLine().
std::uint32_t entityDefinitionLine(const Entity& entity);

// The true-case path (trueCasePath) of the declaration's file: of filePath()
// when set; else of the kind-C define's file; else of the empty path. Never
// null; valid until exit.
const char* entityFilePath(const Entity& entity);

// The same for the definition: definitionPath(), else the definition's file.
const char* entityDefinitionFilePath(const Entity& entity);
