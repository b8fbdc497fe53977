/*
 * Supplies the numbers that the rest of an RDM controller compares, sends and displays; it holds
 * constants and enumerations, with no functions and no state. The enumerations are unscoped, so
 * their names share one namespace and need distinct prefixes, and their values convert to int
 * without a cast, also between unrelated enumerations. Going the other way, an integer taken from
 * a message needs a static_cast, and the result may match no enumerator, so a switch over it needs
 * a fallback. The maker's own values stand apart as quint16 and quint32 constants, to be weighed
 * together with a device's ESTA id, model id and software version.
 */
#pragma once

// RDM values as ANSI E1.20 and its extensions E1.37-1, E1.37-2 and E1.37-7
// number them, so a value read from a message is used unchanged. Every
// enumeration has int as its underlying type: a device may send any value,
// including ones the standard does not name.
#include <QtGlobal>

namespace Rdm {

// The maker's ESTA manufacturer id.
constexpr quint16 corvaneEstaId = 0x7FF3;
// Device model ids of the maker's splitters.
constexpr quint16 kestrixModelIdA = 44;
// Model ids are assigned by each manufacturer for itself, so 44 or 64 identifies a splitter only
// together with corvaneEstaId.
constexpr quint16 kestrixModelIdB = 64;
// Splitter firmware below this software version id speaks the pre-approval
// E1.37-7 parameter ids.
constexpr quint32 kestrixApprovedE137_7Version = 6;
// The maker's splitter parameters (manufacturer range), answered only by
// devices of the maker's ESTA id.
constexpr quint16 pidKestrixRecallPreset = 0xDFF6;
// This block from 0xDFF6 to 0xDFFE lies in the manufacturer-specific range, where another maker
// may give the same number a different meaning. Check the ESTA id before sending or interpreting
// one.
constexpr quint16 pidKestrixPushedButton = 0xDFF7;
constexpr quint16 pidKestrixCurrentButton = 0xDFF8;
constexpr quint16 pidKestrixLedColour = 0xDFF9;
constexpr quint16 pidKestrixTestMode = 0xDFFA;
// The four upgrade ids are numbered in alphabetical order of their names, apply first and start
// last, so the numbers say nothing about the sequence of an upgrade.
constexpr quint16 pidKestrixUpgradeApply = 0xDFFB;
constexpr quint16 pidKestrixUpgradeChecksum = 0xDFFC;
constexpr quint16 pidKestrixUpgradeData = 0xDFFD;
constexpr quint16 pidKestrixUpgradeStart = 0xDFFE;
// Status messages kept per device; a device reporting a standing condition
// would otherwise fill memory until the next snapshot clears them.
constexpr int maxStatusMessagesPerDevice = 1000;

// Parameter ids are 16 bits wide in a message. The pidKestrix constants are not enumerators here,
// but the fixed int type lets an rdm_pid hold them, and comparing the two kinds works because both
// promote to int.
enum rdm_pid : int
{
    // The three discovery ids travel with the discovery command classes 0x10 and 0x11, not with
    // GET or SET.
    pid_disc_unique_branch = 0x0001,
    pid_disc_mute = 0x0002,
    pid_disc_un_mute = 0x0003,
    pid_proxied_devices = 0x0010,
    pid_proxied_device_count = 0x0011,
    pid_comms_status = 0x0015,
    // The reply to this GET carries the parameter id of whatever message was waiting, or status
    // messages if none was, so a reply cannot be matched to its request by parameter id alone.
    pid_queued_message = 0x0020,
    pid_status_messages = 0x0030,
    pid_status_id_description = 0x0031,
    pid_clear_status_id = 0x0032,
    pid_sub_device_status_report_threshold = 0x0033,
    // The reply is a list of 16-bit ids. One message holds at most 231 data bytes, so 115 ids, and
    // a longer list arrives in parts through response_type_ack_overflow.
    pid_supported_parameters = 0x0050,
    // Describes a manufacturer-specific parameter; rdm_data_type and rdm_param_cmd number two
    // fields of its reply.
    pid_parameter_description = 0x0051,
    pid_device_info = 0x0060,
    pid_product_detail_id_list = 0x0070,
    pid_device_model_description = 0x0080,
    pid_manufacturer_label = 0x0081,
    pid_device_label = 0x0082,
    pid_factory_defaults = 0x0090,
    pid_language_capabilities = 0x00A0,
    pid_language = 0x00B0,
    pid_software_version_label = 0x00C0,
    pid_boot_software_version_id = 0x00C1,
    pid_boot_software_version_label = 0x00C2,
    pid_dmx_personality = 0x00E0,
    pid_dmx_personality_description = 0x00E1,
    pid_dmx_start_address = 0x00F0,
    pid_slot_info = 0x0120,
    pid_slot_description = 0x0121,
    pid_default_slot_value = 0x0122,
    pid_dmx_block_address = 0x0140,
    pid_dmx_fail_mode = 0x0141,
    pid_dmx_startup_mode = 0x0142,
    // Gives the type, unit and prefix without which the bare integer from pid_sensor_value cannot
    // be scaled or labelled.
    pid_sensor_definition = 0x0200,
    pid_sensor_value = 0x0201,
    pid_record_sensors = 0x0202,
    pid_dimmer_info = 0x0340,
    pid_minimum_level = 0x0341,
    pid_maximum_level = 0x0342,
    pid_curve = 0x0343,
    pid_curve_description = 0x0344,
    pid_output_response_time = 0x0345,
    pid_output_response_time_description = 0x0346,
    pid_modulation_frequency = 0x0347,
    pid_modulation_frequency_description = 0x0348,
    pid_device_hours = 0x0400,
    pid_lamp_hours = 0x0401,
    pid_lamp_strikes = 0x0402,
    pid_lamp_state = 0x0403,
    pid_lamp_on_mode = 0x0404,
    pid_device_power_cycles = 0x0405,
    pid_burn_in = 0x0440,
    pid_display_invert = 0x0500,
    pid_display_level = 0x0501,
    pid_pan_invert = 0x0600,
    pid_tilt_invert = 0x0601,
    pid_pan_tilt_swap = 0x0602,
    pid_real_time_clock = 0x0603,
    pid_lock_pin = 0x0640,
    pid_lock_state = 0x0641,
    pid_lock_state_description = 0x0642,
    pid_list_interfaces = 0x0700,
    pid_interface_label = 0x0701,
    pid_interface_hardware_address_type1 = 0x0702,
    pid_ipv4_dhcp_mode = 0x0703,
    pid_ipv4_zeroconf_mode = 0x0704,
    pid_ipv4_current_address = 0x0705,
    pid_ipv4_static_address = 0x0706,
    pid_interface_renew_dhcp = 0x0707,
    pid_interface_release_dhcp = 0x0708,
    pid_interface_apply_configuration = 0x0709,
    pid_ipv4_default_route = 0x070A,
    pid_dns_ipv4_name_server = 0x070B,
    pid_dns_hostname = 0x070C,
    pid_dns_domain_name = 0x070D,
    // Each id from here to 0x090F except pid_rdm_traffic_enable has a pid_draft_ counterpart for
    // older splitter firmware. With the version limit of 6, version 5 is asked for its endpoints
    // with 0x7FD3 and version 6 with 0x0900.
    pid_endpoint_list = 0x0900,
    pid_endpoint_list_change = 0x0901,
    pid_identify_endpoint = 0x0902,
    pid_endpoint_to_universe = 0x0903,
    pid_endpoint_mode = 0x0904,
    pid_endpoint_label = 0x0905,
    pid_rdm_traffic_enable = 0x0906,
    pid_discovery_state = 0x0907,
    pid_background_discovery = 0x0908,
    pid_endpoint_timing = 0x0909,
    pid_endpoint_timing_description = 0x090A,
    pid_endpoint_responders = 0x090B,
    pid_endpoint_responder_list_change = 0x090C,
    pid_binding_control_fields = 0x090D,
    pid_background_queued_status_policy = 0x090E,
    pid_background_queued_status_policy_description = 0x090F,
    pid_identify_device = 0x1000,
    pid_reset_device = 0x1001,
    pid_power_state = 0x1010,
    pid_perform_selftest = 0x1020,
    pid_self_test_description = 0x1021,
    pid_capture_preset = 0x1030,
    pid_preset_playback = 0x1031,
    pid_identify_mode = 0x1040,
    pid_preset_info = 0x1041,
    pid_preset_status = 0x1042,
    pid_preset_mergemode = 0x1043,
    pid_power_on_self_test = 0x1044,
    // The draft ids cannot be computed from the approved ones by a fixed offset: 0x0900 pairs with
    // 0x7FD3, but 0x0903 with 0x7FE1. They must be paired by name, and the two start code filter
    // ids have no approved partner here. All lie below 0x8000, so a test for the manufacturer
    // range does not catch them.
    pid_draft_background_queued_status_policy = 0x7FD0,
    pid_draft_background_queued_status_policy_description = 0x7FD1,
    pid_draft_endpoint_list = 0x7FD3,
    pid_draft_start_code_filter_description = 0x7FD4,
    pid_draft_endpoint_to_universe = 0x7FE1,
    pid_draft_start_code_filter = 0x7FE2,
    pid_draft_endpoint_mode = 0x7FE3,
    pid_draft_endpoint_label = 0x7FE4,
    pid_draft_discovery_state = 0x7FE5,
    pid_draft_endpoint_timing = 0x7FE6,
    pid_draft_endpoint_timing_description = 0x7FE7,
    pid_draft_binding_control_fields = 0x7FE8,
    pid_draft_identify_endpoint = 0x7FE9,
    pid_draft_background_discovery = 0x7FEA,
    pid_draft_endpoint_responder_list_change = 0x7FEB,
    pid_draft_endpoint_responders = 0x7FEC,
    pid_draft_endpoint_list_change = 0x7FEE,
};

// A response class is its request class plus one, for example get_command 0x20 and
// get_command_response 0x21, so the lowest bit tells a response from a request.
enum rdm_cmd : int
{
    discovery_command = 0x10,
    discovery_command_response = 0x11,
    get_command = 0x20,
    get_command_response = 0x21,
    set_command = 0x30,
    set_command_response = 0x31,
};

enum rdm_status_type : int
{
    status_none = 0x00,
    // Used in a request, to have the device repeat its last status or queued message; it is not a
    // severity.
    status_get_last_message = 0x01,
    status_advisory = 0x02,
    status_warning = 0x03,
    status_error = 0x04,
    // A cleared status is the active one with 0x10 added: warning 0x03 becomes 0x13. Masking with
    // 0x0F gives back the severity.
    status_advisory_cleared = 0x12,
    status_warning_cleared = 0x13,
    status_error_cleared = 0x14,
};

// The high byte is the family and the low byte the kind within it, so 0x0801 masked with 0xFF00
// gives 0x0800, data. An unnamed kind can still be shown by its family this way.
enum rdm_product_category : int
{
    product_category_undeclared = 0x00,
    product_category_fixture = 0x0100,
    product_category_fixture_fixed = 0x0101,
    product_category_fixture_moving_yoke = 0x0102,
    product_category_fixture_moving_mirror = 0x0103,
    product_category_fixture_other = 0x01FF,
    product_category_fixture_accessory = 0x0200,
    product_category_fixture_accessory_color = 0x0201,
    product_category_fixture_accessory_yoke = 0x0202,
    product_category_fixture_accessory_mirror = 0x0203,
    product_category_fixture_accessory_effect = 0x0204,
    product_category_fixture_accessory_beam = 0x0205,
    product_category_fixture_accessory_other = 0x02FF,
    product_category_projector = 0x0300,
    product_category_projector_fixed = 0x0301,
    product_category_projector_moving_yoke = 0x0302,
    product_category_projector_moving_mirror = 0x0303,
    product_category_projector_other = 0x03FF,
    product_category_atmospheric = 0x0400,
    product_category_atmospheric_effect = 0x0401,
    product_category_atmospheric_pyro = 0x0402,
    product_category_atmospheric_other = 0x04FF,
    product_category_dimmer = 0x0500,
    product_category_dimmer_ac_incandescent = 0x0501,
    product_category_dimmer_ac_fluorescent = 0x0502,
    product_category_dimmer_ac_cold_cathode = 0x0503,
    product_category_dimmer_ac_non_dim = 0x0504,
    product_category_dimmer_ac_elv = 0x0505,
    // Covers other AC dimmers only; the catch-all of the whole dimmer family is 0x05FF.
    product_category_dimmer_ac_other = 0x0506,
    product_category_dimmer_variable_dc_level = 0x0507,
    product_category_dimmer_dc_pwm = 0x0508,
    product_category_dimmer_cs_led = 0x0509,
    product_category_dimmer_other = 0x05FF,
    product_category_power = 0x0600,
    product_category_power_controller = 0x0601,
    product_category_power_generator = 0x0602,
    product_category_power_other = 0x06FF,
    product_category_scenic = 0x0700,
    product_category_scenic_rotators_kabuki_etc = 0x0701,
    product_category_scenic_other = 0x07FF,
    product_category_data = 0x0800,
    product_category_data_splitters_nodes = 0x0801,
    product_category_data_protocol_convertor = 0x0802,
    product_category_data_other = 0x08FF,
    product_category_audio_visual_av = 0x0900,
    product_category_av_audio = 0x0901,
    product_category_av_video = 0x0902,
    product_category_av_other = 0x09FF,
    product_category_monitor = 0x0A00,
    product_category_monitor_ac_line_voltage_current_power = 0x0A01,
    product_category_monitor_dc_line_voltage_current_power = 0x0A02,
    product_category_monitor_environmental = 0x0A03,
    product_category_monitor_other = 0x0AFF,
    product_category_control = 0x7000,
    product_category_control_controller = 0x7001,
    product_category_control_backup_device = 0x7002,
    product_category_control_other = 0x70FF,
    product_category_test = 0x7100,
    product_category_test_equipment = 0x7101,
    product_category_test_other = 0x71FF,
    // Stands outside the family scheme: masked with 0xFF00 it gives 0x7F00, which has no
    // enumerator.
    product_category_miscellaneous = 0x7FFF,
};

// The type says what is measured, not in which unit; voltage, for instance, may come in DC, AC
// peak or AC RMS units. Values from 0x80 up are left to manufacturers.
enum rdm_sensor_type : int
{
    sens_temperature = 0x00,
    sens_voltage = 0x01,
    sens_current = 0x02,
    sens_frequency = 0x03,
    sens_resistance = 0x04,
    sens_power = 0x05,
    sens_mass = 0x06,
    sens_length = 0x07,
    sens_area = 0x08,
    sens_volume = 0x09,
    sens_density = 0x0A,
    sens_velocity = 0x0B,
    sens_acceleration = 0x0C,
    sens_force = 0x0D,
    sens_energy = 0x0E,
    sens_pressure = 0x0F,
    sens_time = 0x10,
    sens_angle = 0x11,
    sens_position_x = 0x12,
    sens_position_y = 0x13,
    sens_position_z = 0x14,
    sens_angular_velocity = 0x15,
    sens_luminous_intensity = 0x16,
    sens_luminous_flux = 0x17,
    sens_illuminance = 0x18,
    sens_chrominance_red = 0x19,
    sens_chrominance_green = 0x1A,
    sens_chrominance_blue = 0x1B,
    sens_contact = 0x1C,
    sens_memory = 0x1D,
    sens_items = 0x1E,
    sens_humidity = 0x1F,
    sens_counter_16bit = 0x20,
    sens_other = 0x7F,
};

// Zero is a named unit here, so a zero field must not be taken for a missing one.
enum rdm_sensor_unit : int
{
    units_contacts = 0x00,
    units_degrees_centigrade = 0x01,
    units_volts_dc = 0x02,
    units_volts_ac_peak = 0x03,
    units_volts_ac_rms = 0x04,
    units_amperes_dc = 0x05,
    units_amperes_ac_peak = 0x06,
    units_amperes_ac_rms = 0x07,
    units_hertz = 0x08,
    units_ohm = 0x09,
    units_watt = 0x0A,
    units_kilogram = 0x0B,
    units_meters = 0x0C,
    units_square_meters = 0x0D,
    units_cubic_meters = 0x0E,
    units_kilograms_per_meter_cubed = 0x0F,
    units_meters_per_second = 0x10,
    units_meters_per_second_squared = 0x11,
    units_newton = 0x12,
    units_joule = 0x13,
    units_pascal = 0x14,
    units_second = 0x15,
    units_degree = 0x16,
    units_steradian = 0x17,
    units_candela = 0x18,
    units_lumen = 0x19,
    units_lux = 0x1A,
    units_ire = 0x1B,
    units_byte = 0x1C,
};

// The prefix scales the raw integer: 235 with prefix_deci and degrees centigrade is 23.5 degrees.
// Codes below 0x10 divide and those above it multiply, but the code is no exponent: 0x03 means
// 10^-3 while 0x04 means 10^-6, so scaling needs a lookup.
enum rdm_sensor_unit_prefix : int
{
    prefix_none = 0x00,
    prefix_deci = 0x01,
    prefix_centi = 0x02,
    prefix_milli = 0x03,
    prefix_micro = 0x04,
    prefix_pico = 0x06,
    prefix_fempto = 0x07,
    prefix_atto = 0x08,
    prefix_zepto = 0x09,
    prefix_yocto = 0x0A,
    prefix_deca = 0x11,
    prefix_hecto = 0x12,
    prefix_kilo = 0x13,
    prefix_mega = 0x14,
    prefix_giga = 0x15,
    prefix_terra = 0x16,
    prefix_peta = 0x17,
    prefix_exa = 0x18,
    prefix_zetta = 0x19,
    prefix_yotta = 0x1A,
};

// Not interchangeable with rdm_lamp_on_mode although both convert to int: 0x01 is a lit lamp here,
// but the DMX mode there.
enum rdm_lamp_state : int
{
    lamp_off = 0x00,
    lamp_on = 0x01,
    lamp_strike = 0x02,
    lamp_standby = 0x03,
    lamp_not_present = 0x04,
    lamp_error = 0x7F,
};

enum rdm_lamp_on_mode : int
{
    lamp_on_mode_off = 0x00,
    lamp_on_mode_dmx = 0x01,
    lamp_on_mode_on = 0x02,
    lamp_on_mode_after_cal = 0x03,
};

enum rdm_offon_state : int
{
    offon_off = 0x00,
    offon_on = 0x01,
};

enum rdm_identify_mode : int
{
    identify_mode_quiet = 0x00,
    identify_mode_loud = 0xFF,
};

// The reason is the 16-bit data of a reply whose type is response_type_nack_reason. Zero is a real
// reason, unknown parameter, so it cannot double as "no error".
enum rdm_nack_reason_nr : int
{
    nr_unknown_pid = 0x00,
    nr_format_error = 0x01,
    nr_hardware_fault = 0x02,
    nr_proxy_reject = 0x03,
    nr_write_protect = 0x04,
    nr_unsupported_command_class = 0x05,
    nr_data_out_of_range = 0x06,
    nr_buffer_full = 0x07,
    nr_packet_size_unsupported = 0x08,
    nr_sub_device_out_of_range = 0x09,
    nr_proxy_buffer_full = 0x0A,
    nr_action_not_supported = 0x0B,
    nr_endpoint_number_invalid = 0x0C,
    nr_invalid_endpoint_mode = 0x0D,
    nr_unknown_uid = 0x0E,
    nr_unsupported_endpoint_number = 0x11,
};

// Byte, word and dword values take 1, 2 and 4 bytes. Each signed code is the unsigned one plus
// one, and reading with the wrong one turns the byte 0xFF from -1 into 255.
enum rdm_data_type : int
{
    ds_not_defined = 0x00,
    ds_bit_field = 0x01,
    ds_ascii = 0x02,
    ds_unsigned_byte = 0x03,
    ds_signed_byte = 0x04,
    ds_unsigned_word = 0x05,
    ds_signed_word = 0x06,
    ds_unsigned_dword = 0x07,
    ds_signed_dword = 0x08,
};

// A bit mask: cc_get_set is cc_get | cc_set. Test with &, since comparing with cc_get misses a
// parameter that reports 0x03.
enum rdm_param_cmd : int
{
    cc_none = 0x00,
    cc_get = 0x01,
    cc_set = 0x02,
    cc_get_set = 0x03,
};

// The third value, auto, means that this cannot be reduced to a bool without loss.
enum rdm_invert_value : int
{
    invert_off = 0x00,
    invert_on = 0x01,
    invert_auto = 0x02,
};

// Nonzero does not mean running: shutdown is 1 and standby 2, while normal operation is 0xFF.
enum rdm_power_state : int
{
    power_state_full_off = 0x00,
    power_state_shutdown = 0x01,
    power_state_standby = 0x02,
    power_state_normal = 0xFF,
};

enum rdm_endpoint_mode : int
{
    endpoint_mode_disabled = 0x00,
    endpoint_mode_input = 0x01,
    endpoint_mode_output = 0x02,
};

// E1.37-7 discovery state of an endpoint.
enum rdm_discovery_state : int
{
    discovery_incomplete = 0x00,
    discovery_incremental = 0x01,
    discovery_full = 0x02,
    // The numbering skips 0x03, so a table indexed by state needs five entries.
    discovery_not_active = 0x04,
};

// E1.20 slot types of SLOT_INFO.
enum rdm_slot_type : int
{
    st_primary = 0x00,
    // For this and the other secondary types, the label field of SLOT_INFO holds the offset of the
    // primary slot, not an rdm_slot_id. A fine slot with 1 in that field refines slot offset 1; it
    // is not an intensity.
    st_sec_fine = 0x01,
    st_sec_timing = 0x02,
    st_sec_speed = 0x03,
    st_sec_control = 0x04,
    st_sec_index = 0x05,
    st_sec_rotation = 0x06,
    st_sec_index_rotate = 0x07,
    st_sec_undefined = 0xFF,
};

// E1.20 slot label ids of SLOT_INFO; manufacturer ids start at 0x8000.
enum rdm_slot_id : int
{
    sd_intensity = 0x0001,
    sd_intensity_master = 0x0002,
    sd_pan = 0x0101,
    sd_tilt = 0x0102,
    sd_color_wheel = 0x0201,
    sd_color_sub_cyan = 0x0202,
    sd_color_sub_yellow = 0x0203,
    sd_color_sub_magenta = 0x0204,
    sd_color_add_red = 0x0205,
    sd_color_add_green = 0x0206,
    sd_color_add_blue = 0x0207,
    sd_manufacturer_first = 0x8000,
    // Also satisfies a test for values from sd_manufacturer_first up, so check for undefined
    // before treating an id as the manufacturer's.
    sd_undefined = 0xFFFF,
};

// E1.37-2 DHCP status of a network interface.
enum rdm_dhcp_mode : int
{
    dhcp_status_inactive = 0x00,
    dhcp_status_active = 0x01,
    // A device may not know its status, so treating nonzero as active would misreport 0x02.
    dhcp_status_unknown = 0x02,
};

// E1.20 response types (the port id byte of a response).
enum rdm_response_type : int
{
    response_type_ack = 0x00,
    // The answer is not ready; the data gives the estimated wait in tenths of a second, so 5 means
    // half a second. The result is then collected with pid_queued_message.
    response_type_ack_timer = 0x01,
    response_type_nack_reason = 0x02,
    // The data is only a part: the same GET is repeated and the parts joined until a plain ack
    // brings the last one.
    response_type_ack_overflow = 0x03,
};

// What the maker's splitters do on DMX loss and at start, as the device list
// offers it.
enum kestrix_dmx_failmode_option : int
{
    kestrix_failmode_do_nothing = 0,
    kestrix_failmode_resend_last = 1,
    kestrix_failmode_send_snapshot = 2,
};

// These are choices, not scene numbers: sending a snapshot is 1 here, but kestrixSceneSnapshot is
// 2 and scene 1 is resend last. The option therefore has to be translated before it goes into
// DMX_STARTUP_MODE, whereas the fail mode options happen to equal their scene numbers.
enum kestrix_dmx_startup_option : int
{
    kestrix_startup_do_nothing = 0,
    kestrix_startup_send_snapshot = 1,
};

// The splitters' scene numbers in DMX_FAIL_MODE, DMX_STARTUP_MODE and
// CAPTURE_PRESET, and the firmware that takes them.
constexpr quint16 kestrixSceneOff = 0;
constexpr quint16 kestrixSceneResendLast = 1;
constexpr quint16 kestrixSceneSnapshot = 2;
// Lower than kestrixApprovedE137_7Version, so the two checks are independent: version 5 meets this
// limit and still speaks the draft parameter ids.
constexpr quint32 kestrixSettingsVersion = 5;

} // namespace Rdm
