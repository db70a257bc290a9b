#pragma once
// The template nodes a walk over the run data stands on: the parsed element
// (XDBase), the template it belongs to and the instance being rendered.

#include <string>

#include "print2/base_object.h"

namespace kivo::print2 {

class KIVOPRINT2_API XDBase : public BaseObject {
public:
    explicit XDBase(const std::string& name);
    ~XDBase() override;
    // The element's name attribute (for a form: its name, "Anmeldungssteuern").
    const std::string& getName() const { return name; }

private:
    std::string name;
};

class KIVOPRINT2_API FormatTemplateAbstract : public BaseObject {
public:
    explicit FormatTemplateAbstract(const BaseIntrusivePtr<XDBase>& knoten);
    ~FormatTemplateAbstract() override;
    XDBase* getXDNode() const { return knoten.get(); }

private:
    BaseIntrusivePtr<XDBase> knoten;
};

class KIVOPRINT2_API FormatTemplateInstanceAbstract : public BaseObject {
public:
    explicit FormatTemplateInstanceAbstract(const BaseIntrusivePtr<FormatTemplateAbstract>& vorlage);
    ~FormatTemplateInstanceAbstract() override;
    FormatTemplateAbstract* getTemplate() const { return vorlage.get(); }

private:
    BaseIntrusivePtr<FormatTemplateAbstract> vorlage;
};

}  // namespace kivo::print2
