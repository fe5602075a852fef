#include "host/win32/win32_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/win32/win32_failure.h"
#include "host/win32/win32_menu.h"
#include "host/win32/win32_resources.h"
#include "host/win32/win32_text.h"
#include "shell/window_scale.h"

namespace qp {
namespace {

constexpr wchar_t kWindowClass[] = L"QuorvelPellamor.Window";
constexpr wchar_t kLabelClass[] = L"QuorvelPellamor.Label";

// The label keeps its table row and its font in its window's extra bytes.
constexpr int kLabelLayoutSlot = 0;
constexpr int kLabelFontSlot = sizeof(LONG_PTR);

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

ATOM window_class_atom = 0;

// The fonts of a window's controls by height and weight, made at the window's DPI.
using Fonts = std::map<std::pair<int, int>, HFONT>;

// Per window, from WM_NCCREATE to WM_NCDESTROY.
struct WindowData {
    const WindowPlan* plan = nullptr;
    WindowEvents* events = nullptr;
    std::vector<HWND> controls;  // in the order of the window's table
    HWND saved_focus = nullptr;  // the control that had the focus when the window was left
    ScaledWindow scaled;         // the table at the window's DPI
    Fonts fonts;
    HICON big_icon = nullptr;  // the title bar's and Alt+Tab's icons, made at the window's DPI
    HICON small_icon = nullptr;
};

HINSTANCE program_instance() {
    return GetModuleHandleW(nullptr);
}

WindowData* data_of(HWND window) {
    if (!window || !window_class_atom ||
        GetClassLongPtrW(window, GCW_ATOM) != static_cast<ULONG_PTR>(window_class_atom)) {
        return nullptr;
    }
    return reinterpret_cast<WindowData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The control's index in the window's table, or -1 for a window that is none of its controls.
int index_of(const WindowData& data, HWND control) {
    for (std::size_t i = 0; i < data.controls.size(); ++i) {
        if (data.controls[i] == control) return static_cast<int>(i);
    }
    return -1;
}

// Fonts -------------------------------------------------------------------------------------

HFONT control_font(Fonts& fonts, int height, int weight) {
    HFONT& font = fonts[{height, weight}];
    if (!font) {
        LOGFONTW description{};          // no width, angles, italic, underline or strike-out
        description.lfHeight = -height;  // negative: the character height, not the cell's
        description.lfWeight = weight;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = PROOF_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        const std::wstring face = to_windows_text(kControlFontFace);
        wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        font = CreateFontIndirectW(&description);
    }
    return font;
}

void delete_fonts(Fonts& fonts) {
    for (const auto& [size, font] : fonts) DeleteObject(font);
    fonts.clear();
}

HFONT font_of_control(WindowData& data, std::size_t index) {
    return control_font(data.fonts, data.scaled.font_heights[index],
                        data.plan->control(index).font_weight);
}

// Display scale ----------------------------------------------------------------------------

// A function of user32 that older Windows lacks: null there, so that the program still starts.
template <typename Function>
Function user32_function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

// The DPI that the window is shown at; Windows before 10 has no GetDpiForWindow, and there the
// screen's DPI is the one of every window.
int window_dpi(HWND window) {
    static const auto get_dpi_for_window = user32_function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    int dpi = get_dpi_for_window ? static_cast<int>(get_dpi_for_window(window)) : 0;
    if (dpi <= 0) {
        const HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : kTableDpi;
}

// The window moved to a display of another scale: it takes the size that Windows suggests,
// and its controls their places and fonts at the new DPI.
void rescale(HWND window, WindowData& data, int dpi, const RECT& suggested) {
    data.scaled = scale_window(data.plan->layout, dpi);
    SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    Fonts old_fonts;
    old_fonts.swap(data.fonts);
    for (std::size_t i = 0; i < data.controls.size(); ++i) {
        // Moved while it is being made: the controls still to come are made at the new DPI.
        if (!data.controls[i]) continue;
        const Place& place = data.scaled.places[i];
        SetWindowPos(data.controls[i], nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(data.controls[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(font_of_control(data, i)), TRUE);
    }
    // No control draws with the old fonts any more.
    delete_fonts(old_fonts);
}

// Icons ------------------------------------------------------------------------------------

// A system metric at a DPI; Windows before 10 has no GetSystemMetricsForDpi, and there every
// window is at the screen's DPI, which GetSystemMetrics has.
int metric_at_dpi(int metric, int dpi) {
    static const auto get_system_metrics_for_dpi =
        user32_function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    const int value =
        get_system_metrics_for_dpi ? get_system_metrics_for_dpi(metric, static_cast<UINT>(dpi)) : 0;
    return value > 0 ? value : GetSystemMetrics(metric);
}

HICON load_icon(int width_metric, int height_metric, int dpi) {
    // Not shared: a shared icon keeps the size it was first loaded at, and cannot be destroyed.
    return static_cast<HICON>(LoadImageW(program_instance(), MAKEINTRESOURCEW(QP_APP_ICON),
                                         IMAGE_ICON, metric_at_dpi(width_metric, dpi),
                                         metric_at_dpi(height_metric, dpi), 0));
}

void destroy_icon(HICON icon) {
    if (icon) DestroyIcon(icon);
}

// The window's icons at its DPI; the old ones are destroyed once the window no longer shows them.
void set_icons(HWND window, WindowData& data, int dpi) {
    const HICON old_big = data.big_icon;
    const HICON old_small = data.small_icon;
    data.big_icon = load_icon(SM_CXICON, SM_CYICON, dpi);
    data.small_icon = load_icon(SM_CXSMICON, SM_CYSMICON, dpi);
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(data.big_icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(data.small_icon));
    destroy_icon(old_big);
    destroy_icon(old_small);
}

// Mouse and keyboard ------------------------------------------------------------------------

// A press on the background moves the window, as a press on its title bar does.
void start_drag(HWND pressed, LPARAM client_point) {
    POINT point{GET_X_LPARAM(client_point), GET_Y_LPARAM(client_point)};
    ClientToScreen(pressed, &point);
    PostMessageW(GetAncestor(pressed, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION,
                 MAKELPARAM(point.x, point.y));
}

bool is_shown_and_enabled(HWND control) {
    return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(control);
}

// The plan's Tab order without the controls that cannot take the focus now.
std::vector<HWND> tab_order(const WindowData& data) {
    std::vector<HWND> order;
    for (const std::size_t i : data.plan->tab_order) {
        if (is_shown_and_enabled(data.controls[i])) order.push_back(data.controls[i]);
    }
    return order;
}

void remember_focus(HWND window, WindowData& data) {
    const HWND focus = GetFocus();
    data.saved_focus = (focus && IsChild(window, focus)) ? focus : nullptr;
}

void restore_focus(WindowData& data) {
    HWND target = data.saved_focus;
    if (!target || !IsWindow(target) || !is_shown_and_enabled(target)) {
        const std::vector<HWND> order = tab_order(data);
        target = order.empty() ? nullptr : order.front();
    }
    if (target) SetFocus(target);
}

void move_focus(HWND window, const WindowData& data, bool backward) {
    const std::vector<HWND> order = tab_order(data);
    if (order.empty()) return;
    // From now on the user steers by keyboard: show where the focus is, as dialogs do.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    const HWND focus = GetFocus();
    const std::size_t count = order.size();
    std::size_t next = backward ? count - 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (order[i] == focus) {
            next = backward ? (i + count - 1) % count : (i + 1) % count;
            break;
        }
    }
    SetFocus(order[next]);
}

// Colours -----------------------------------------------------------------------------------

// The answer to a control's colour message: black text on its kind's background; zero leaves
// the control to the default colours.
LRESULT control_colours(const WindowData& data, HDC dc, HWND control) {
    const int index = index_of(data, control);
    if (index < 0) return 0;
    const ControlLayout* layout = &data.plan->control(static_cast<std::size_t>(index));
    bool white = false;
    switch (layout->kind) {
        case ControlKind::edit_box:
            white = true;
            break;
        case ControlKind::check_box:
            white = layout->white_background;
            break;
        case ControlKind::group_box:
            break;
        case ControlKind::button:
        case ControlKind::label:
            return 0;
    }
    SetTextColor(dc, kBlack);
    SetBkColor(dc, white ? kWhite : GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(white ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                           : GetSysColorBrush(COLOR_BTNFACE));
}

void fill_with_button_face(HWND window, HDC dc) {
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

// Window procedures -------------------------------------------------------------------------

LRESULT handle_window_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        const auto* model = static_cast<const WindowData*>(creation->lpCreateParams);
        // Freed at WM_NCDESTROY, which every window that got this far receives.
        auto* data = new WindowData(*model);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
        return DefWindowProcW(window, message, wparam, lparam);
    }
    WindowData* data = data_of(window);
    if (!data) return DefWindowProcW(window, message, wparam, lparam);

    switch (message) {
        case WM_ERASEBKGND:
            fill_with_button_face(window, reinterpret_cast<HDC>(wparam));
            return 1;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            if (const LRESULT brush = control_colours(*data, reinterpret_cast<HDC>(wparam),
                                                      reinterpret_cast<HWND>(lparam))) {
                return brush;
            }
            break;
        case WM_COMMAND:
            if (HIWORD(wparam) == BN_CLICKED && lparam) {
                const int clicked = index_of(*data, reinterpret_cast<HWND>(lparam));
                if (clicked >= 0) {
                    const auto index = static_cast<std::size_t>(clicked);
                    const ControlKind kind = data->plan->control(index).kind;
                    if (kind == ControlKind::button || kind == ControlKind::check_box) {
                        data->events->control_clicked(data->plan->layout.window, index);
                    }
                }
                return 0;
            }
            // The recent shares' items lie in submenus of the system menu, whose items come as
            // WM_SYSCOMMAND; Wine 8 posts those of its submenus as WM_COMMAND, from no control.
            if (HIWORD(wparam) == 0 && !lparam &&
                run_extras_system_command(LOWORD(wparam), *data->events)) {
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
            start_drag(window, lparam);
            return 0;
        case WM_RBUTTONUP:
            if (data->plan->layout.window == Window::main) {
                show_extras_popup(window, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)},
                                  *data->events);
                return 0;
            }
            break;
        case WM_INITMENUPOPUP:
            if (HIWORD(lparam)) {
                fill_system_menu_extras(window, reinterpret_cast<HMENU>(wparam), *data->events);
            }
            break;
        case WM_SYSCOMMAND:
            if (run_extras_system_command(wparam, *data->events)) return 0;
            break;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) remember_focus(window, *data);
            break;
        case WM_SETFOCUS:
            restore_focus(*data);
            return 0;
        case WM_DPICHANGED:
            rescale(window, *data, HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
            set_icons(window, *data, HIWORD(wparam));
            return 0;
        case WM_NCDESTROY: {
            WindowEvents* events = data->events;
            const Window which = data->plan->layout.window;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            // The controls are gone by now, and their fonts with no user.
            delete_fonts(data->fonts);
            destroy_icon(data->big_icon);
            destroy_icon(data->small_icon);
            delete data;
            events->window_closed(which, window);
            break;
        }
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

// A group box is the parent of the controls inside it: their clicks and colour messages come
// here, and go on to the window, which handles those of every control.
LRESULT handle_group_box_message(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                 UINT_PTR subclass);

LRESULT CALLBACK group_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                UINT_PTR subclass, DWORD_PTR) {
    return guarded(
        [&] { return handle_group_box_message(box, message, wparam, lparam, subclass); });
}

LRESULT handle_group_box_message(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                 UINT_PTR subclass) {
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return SendMessageW(GetAncestor(box, GA_ROOT), message, wparam, lparam);
        case WM_ERASEBKGND:
            fill_with_button_face(box, reinterpret_cast<HDC>(wparam));
            return 1;
        case WM_LBUTTONDOWN:
            start_drag(box, lparam);
            return 0;
        case WM_RBUTTONUP:
            // Outside its controls a group box is the window's background.
            if (WindowData* data = data_of(GetAncestor(box, GA_ROOT));
                data && data->plan->layout.window == Window::main) {
                show_extras_popup(box, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}, *data->events);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(box, group_box_proc, subclass);
            break;
        default:
            break;
    }
    return DefSubclassProc(box, message, wparam, lparam);
}

void paint_label(HWND label) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(label, &paint);
    const auto* layout =
        reinterpret_cast<const ControlLayout*>(GetWindowLongPtrW(label, kLabelLayoutSlot));
    const int length = GetWindowTextLengthW(label);
    if (layout && length > 0) {
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), length + 1)));
        const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, kLabelFontSlot));
        const HGDIOBJ old_font = font ? SelectObject(dc, font) : nullptr;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kBlack);
        UINT flags = DT_NOCLIP | DT_VCENTER | (layout->wraps ? DT_WORDBREAK : DT_SINGLELINE);
        switch (layout->align) {
            case TextAlign::left:
                flags |= DT_LEFT;
                break;
            case TextAlign::center:
                flags |= DT_CENTER;
                break;
            case TextAlign::right:
                flags |= DT_RIGHT;
                break;
        }
        RECT area;
        GetClientRect(label, &area);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, flags);
        if (old_font) SelectObject(dc, old_font);
    }
    EndPaint(label, &paint);
}

LRESULT handle_label_message(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            SetWindowLongPtrW(label, kLabelLayoutSlot,
                              reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
            break;
        }
        case WM_SETFONT:
            SetWindowLongPtrW(label, kLabelFontSlot, static_cast<LONG_PTR>(wparam));
            if (LOWORD(lparam)) InvalidateRect(label, nullptr, FALSE);
            return 0;
        case WM_GETFONT:
            return GetWindowLongPtrW(label, kLabelFontSlot);
        case WM_PAINT:
            paint_label(label);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(label, message, wparam, lparam);
}

// The procedures that Windows calls: no exception goes back through it.
LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded([&] { return handle_window_message(window, message, wparam, lparam); });
}

LRESULT CALLBACK label_proc(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded([&] { return handle_label_message(label, message, wparam, lparam); });
}

bool register_classes() {
    if (window_class_atom) return true;
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    window_class.hInstance = program_instance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));

    WNDCLASSEXW label_class = window_class;
    label_class.lpfnWndProc = label_proc;
    label_class.cbWndExtra = 2 * sizeof(LONG_PTR);
    label_class.lpszClassName = kLabelClass;
    if (!RegisterClassExW(&label_class)) return false;

    window_class.lpfnWndProc = window_proc;
    window_class.lpszClassName = kWindowClass;
    window_class_atom = RegisterClassExW(&window_class);
    return window_class_atom != 0;
}

// Making a window ---------------------------------------------------------------------------

struct NativeKind {
    const wchar_t* window_class;
    DWORD style;
    DWORD ex_style;
};

NativeKind native_kind(const ControlLayout& control) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (takes_tab_stop(control) ? WS_TABSTOP : 0);
    switch (control.kind) {
        case ControlKind::check_box:
            return {L"BUTTON", style | BS_AUTOCHECKBOX | BS_MULTILINE | BS_LEFT | BS_VCENTER, 0};
        case ControlKind::button:
            return {L"BUTTON", style | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER, 0};
        case ControlKind::edit_box:
            style |= ES_LEFT | ES_AUTOHSCROLL | (control.read_only ? ES_READONLY : 0);
            return {L"EDIT", style, WS_EX_CLIENTEDGE};
        case ControlKind::group_box:
            return {L"BUTTON", style | BS_GROUPBOX | BS_CENTER, 0};
        case ControlKind::label:
            return {kLabelClass, style, WS_EX_TRANSPARENT};
    }
    return {L"STATIC", style, 0};
}

HWND make_control(HWND window, WindowData& data, std::size_t index) {
    const ControlLayout& control = data.plan->control(index);
    const int group = data.plan->parent[index];
    const HWND parent =
        group == WindowPlan::kNone ? window : data.controls[static_cast<std::size_t>(group)];
    const NativeKind kind = native_kind(control);
    const std::wstring caption = to_windows_text(control.caption);
    const Place& place = data.scaled.places[index];
    const HWND made = CreateWindowExW(
        kind.ex_style, kind.window_class, caption.c_str(), kind.style, place.left, place.top,
        place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), program_instance(),
        control.kind == ControlKind::label ? const_cast<ControlLayout*>(&control) : nullptr);
    if (!made) return nullptr;

    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_of_control(data, index)), FALSE);
    switch (control.kind) {
        case ControlKind::check_box:
            SendMessageW(made, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case ControlKind::edit_box:
            SendMessageW(made, EM_LIMITTEXT, 0, 0);
            SendMessageW(made, EM_SETSEL, 0, 0);
            SendMessageW(made, EM_SCROLLCARET, 0, 0);
            break;
        case ControlKind::group_box:
            SetWindowSubclass(made, group_box_proc, 0, 0);
            break;
        case ControlKind::button:
        case ControlKind::label:
            break;
    }
    return made;
}

// Controls are made hidden, in the plan's order.
bool make_controls(HWND window, WindowData& data) {
    for (const std::size_t i : data.plan->creation_order) {
        data.controls[i] = make_control(window, data, i);
        if (!data.controls[i]) return false;
    }
    return true;
}

void stack_controls(const WindowData& data) {
    for (std::size_t i = 0; i < data.controls.size(); ++i) {
        const int above = data.plan->stack_under[i];
        const HWND after =
            above == WindowPlan::kNone ? HWND_TOP : data.controls[static_cast<std::size_t>(above)];
        SetWindowPos(data.controls[i], after, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
}

// Redraws the part of a shown window that lies in the screen rectangle that area points to.
BOOL CALLBACK redraw_where_overlapping(HWND window, LPARAM area) {
    RECT bounds;
    RECT overlap;
    GetWindowRect(window, &bounds);
    if (IsWindowVisible(window) &&
        IntersectRect(&overlap, &bounds, reinterpret_cast<const RECT*>(area))) {
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&overlap), 2);
        RedrawWindow(window, &overlap, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return TRUE;
}

}  // namespace

HWND make_window(const WindowPlan& plan, HWND owner, WindowEvents& events) {
    if (!register_classes()) return nullptr;

    const WindowLayout& layout = plan.layout;
    WindowData model;
    model.plan = &plan;
    model.events = &events;
    model.controls.assign(layout.controls.size(), nullptr);

    DWORD style = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    if (owner) style |= WS_POPUP;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - layout.width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - layout.height) / 2;
    const std::wstring title = to_windows_text(layout.title);
    const HWND window =
        CreateWindowExW(0, kWindowClass, title.c_str(), style, left, top, layout.width,
                        layout.height, owner, nullptr, program_instance(), &model);
    if (!window) return nullptr;

    WindowData& data = *data_of(window);
    // Made at the table's size; on a display of another scale it takes its own and is centred
    // again with it.
    data.scaled = scale_window(layout, window_dpi(window));
    const int width = data.scaled.width;
    const int height = data.scaled.height;
    RECT outer;
    GetWindowRect(window, &outer);
    if (width != layout.width || height != layout.height) {
        outer.left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        outer.top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    if (outer.right - outer.left != width || outer.bottom - outer.top != height) {
        MoveWindow(window, outer.left, outer.top, width, height, FALSE);
    }
    // Asked again: moving the window may have put it on a screen of another scale.
    set_icons(window, data, window_dpi(window));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    if (layout.always_on_top) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    if (!make_controls(window, data)) {
        DestroyWindow(window);
        return nullptr;
    }
    stack_controls(data);
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (layout.controls[i].visible) ShowWindow(data.controls[i], SW_SHOWNA);
    }
    if (layout.window == Window::main) append_extras_to_system_menu(window);
    return window;
}

HWND control_of(HWND window, std::size_t index) {
    const WindowData* data = data_of(window);
    return data && index < data->controls.size() ? data->controls[index] : nullptr;
}

void redraw_under_label(HWND label) {
    const HWND top = GetAncestor(label, GA_ROOT);
    RECT area;
    GetWindowRect(label, &area);

    RECT in_top = area;
    MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&in_top), 2);
    InvalidateRect(top, &in_top, TRUE);
    UpdateWindow(top);

    // The window clips its children, so whatever lies under the label inside them is redrawn
    // by each of them, at any depth.
    EnumChildWindows(top, redraw_where_overlapping, reinterpret_cast<LPARAM>(&area));
    InvalidateRect(label, nullptr, FALSE);
}

bool take_window_key(const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    const WindowData* data = data_of(window);
    if (!data) return false;
    switch (message.wParam) {
        case VK_ESCAPE:
            SendMessageW(window, WM_CLOSE, 0, 0);
            return true;
        case VK_TAB:
            if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return false;
            if (tab_order(*data).empty()) return false;
            move_focus(window, *data, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
            return true;
        default:
            return false;
    }
}

}  // namespace qp
