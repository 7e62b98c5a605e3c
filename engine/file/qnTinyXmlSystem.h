#pragma once

#include "engine/core/qnTypes.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <string_view>

/// One parsed XML document, and typed access to attributes. A missing or malformed attribute gives the default.
class qnTinyXmlSystem {
public:
    /// `path` is a whole asset path when `fromAssets` is set. A reader loads once: a second call is refused.
    bool loadFile(const std::string& path, bool fromAssets);
    bool loadFromData(const std::string& name, std::string_view data);

    /// The first top-level element of that name, or null.
    const TiXmlElement* getFirstChildElement(const char* name) const;

    static int getIntAttributeValue(const TiXmlElement* element, const char* name, int defaultValue);
    static float getFloatAttributeValue(const TiXmlElement* element, const char* name, float defaultValue);
    static bool getBoolAttributeValue(const TiXmlElement* element, const char* name, bool defaultValue);
    static std::string getStringAttributeValue(const TiXmlElement* element, const char* name,
                                               std::string_view defaultValue = {});

    /// "x,y"
    static CVector2<float> getVector2fAttributeValue(const TiXmlElement* element, const char* name,
                                                     CVector2<float> defaultValue);
    /// "x1,y1,x2,y2"
    static qnRect<float> getRectfAttributeValue(const TiXmlElement* element, const char* name,
                                                const qnRect<float>& defaultValue);

private:
    std::unique_ptr<TiXmlDocument> m_document;
};
