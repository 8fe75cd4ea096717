/*
 * Looks a name up among the models already loaded, then among the names known to fail, and only
 * then makes a copy from its template.
 */
#include "flow/shell/GoodsShelf.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoodsList.h"

eng::GameObject* GoodsShelf::LoadGoods(const std::string& name) {
    if (name.empty()) return nullptr;
    // The reference is weak: a model destroyed elsewhere is made again.
    if (auto it = loaded_.find(name); it != loaded_.end())
        if (eng::GameObject* model = it->second.get()) return model;
    if (unknown_.count(name)) return nullptr;
    const std::string folder = UIGoodsList::IsInstance() ? UIGoodsList::instance()->goodsPath : "ui/goods/";
    // Find comes first, so Instantiate is never asked for a missing template.
    eng::GameObject* model = eng::Templates::Find(folder + name) ? eng::Templates::Instantiate(world(), folder + name) : nullptr;
    if (!model) {
        unknown_.insert(name);
        eng::Log::Error("GoodsShelf: no goods model " + name);
        return nullptr;
    }
    model->SetName(name);
    model->SetActive(false);
    model->SetParent(&gameObject());
    loaded_[name] = eng::WeakRef<eng::GameObject>(model);
    return model;
}
