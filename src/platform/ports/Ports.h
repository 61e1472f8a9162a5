#pragma once

namespace platform {

class AudioPort;
class FilePort;
class ImagePort;
class MobileSocialPort;
class PagePort;
class TextPort;
class WebSocialPort;
class WindowPort;
class XmlPort;

/// All that a back end supplies. It outlives the Runtime that it is given to.
struct Ports {
    WindowPort& window;
    ImagePort& images;
    TextPort& text;
    XmlPort& xml;
    FilePort& files;
    AudioPort& audio;
    PagePort& page;
    WebSocialPort& webSocial;
    MobileSocialPort& mobileSocial;
};

}  // namespace platform
