-- Records of overpin 1.0.0 (schema version 3) on a PostgreSQL server, as
-- pg_dump --inserts --no-owner --no-privileges wrote them; one statement
-- ends each line that ends in ";".
CREATE FUNCTION public.overpin_refuse_change() RETURNS trigger
    LANGUAGE plpgsql
    AS $$BEGIN RAISE EXCEPTION 'overpin records are never changed or deleted; add a correction instead'; END$$;
CREATE TABLE public.overpin_records (
    number bigint NOT NULL,
    replaces bigint,
    part_id text NOT NULL,
    lot text NOT NULL,
    inspector text NOT NULL,
    machine text NOT NULL,
    note text NOT NULL,
    gear_name text NOT NULL,
    gear_texts text NOT NULL,
    method text NOT NULL,
    measuring_element text NOT NULL,
    reading_text text NOT NULL,
    reading_value double precision NOT NULL,
    actual_tooth_thickness double precision,
    actual_allowance double precision,
    actual_shift double precision,
    verdict text,
    infeed_correction double precision,
    equivalent_measurement double precision,
    equivalent_span double precision,
    equivalent_chordal_thickness double precision,
    taken_at text NOT NULL,
    station text NOT NULL,
    program_version text NOT NULL,
    CONSTRAINT overpin_records_method_check CHECK ((method = ANY (ARRAY['over_balls'::text, 'span'::text, 'chordal'::text]))),
    CONSTRAINT overpin_records_part_id_check CHECK ((TRIM(BOTH FROM part_id) <> ''::text)),
    CONSTRAINT overpin_records_verdict_check CHECK ((verdict = ANY (ARRAY['accept'::text, 'rework'::text, 'reject'::text])))
);
CREATE TABLE public.overpin_schema (
    version integer NOT NULL
);
INSERT INTO public.overpin_records VALUES (1, NULL, 'W-1', 'L1', '', '', '', '图12-3', '{"decimal_separator":".","helix_angle":"0","lower_allowance":"-0.16","module":"3","pressure_angle":"20","shift":"0","teeth":"24","upper_allowance":"-0.08"}', 'span', '3', '23.0', 23, 4.5534, -0.159, -0.072795, 'accept', -0.0535, 78.6866, 23, 4.5504, '2026-12-18T07:58:12.556Z', 'vm', '1.0.0');
INSERT INTO public.overpin_records VALUES (2, NULL, 'W-2', 'L1', '张工', '', '', '图12-3', '{"decimal_separator":".","helix_angle":"0","lower_allowance":"-0.16","module":"3","pressure_angle":"20","shift":"0","teeth":"24","upper_allowance":"-0.08"}', 'span', '3', '22.95', 22.95, 4.5001999999999995, -0.2122, -0.09716, 'reject', -0.1266, 78.5584, 22.95, 4.4973, '2026-12-18T07:58:12.580Z', 'vm', '1.0.0');
INSERT INTO public.overpin_records VALUES (3, 2, 'W-2', 'L1', '', '', '重测', '图12-3', '{"decimal_separator":".","helix_angle":"0","lower_allowance":"-0.16","module":"3","pressure_angle":"20","shift":"0","teeth":"24","upper_allowance":"-0.08"}', 'span', '3', '22.96', 22.96, 4.5109, -0.2015, -0.092287, 'reject', -0.112, 78.5841, 22.96, 4.5079, '2026-12-18T07:58:12.602Z', 'vm', '1.0.0');
INSERT INTO public.overpin_records VALUES (4, NULL, 'P-1', '', '', '', '', 'G32', '{"accuracy_code":"7 GB/T 10095.1-2008","decimal_separator":".","face_width":"30","helix_angle":"0","lower_allowance":"-0.1","module":"3","pressure_angle":"20","shift":"0","teeth":"32","upper_allowance":"-0.05"}', 'over_balls', '5.1102', '100.6', 100.6, 3.8047, -0.9077, -0.415635, 'reject', -1.1439, 100.6, 31.489, 3.8037, '2026-12-18T07:58:12.625Z', 'vm', '1.0.0');
INSERT INTO public.overpin_schema VALUES (3);
ALTER TABLE ONLY public.overpin_records
    ADD CONSTRAINT overpin_records_pkey PRIMARY KEY (number);
ALTER TABLE ONLY public.overpin_records
    ADD CONSTRAINT overpin_records_replaces_key UNIQUE (replaces);
CREATE INDEX overpin_records_by_gear ON public.overpin_records USING btree (gear_name, taken_at, number, actual_tooth_thickness, verdict);
CREATE INDEX overpin_records_by_lot ON public.overpin_records USING btree (lot, gear_name, taken_at);
CREATE INDEX overpin_records_by_part ON public.overpin_records USING btree (part_id);
CREATE INDEX overpin_records_by_time ON public.overpin_records USING btree (taken_at, number);
CREATE TRIGGER overpin_records_never_changed BEFORE DELETE OR UPDATE ON public.overpin_records FOR EACH ROW EXECUTE FUNCTION public.overpin_refuse_change();
CREATE TRIGGER overpin_records_never_truncated BEFORE TRUNCATE ON public.overpin_records FOR EACH STATEMENT EXECUTE FUNCTION public.overpin_refuse_change();
ALTER TABLE ONLY public.overpin_records
    ADD CONSTRAINT overpin_records_replaces_fkey FOREIGN KEY (replaces) REFERENCES public.overpin_records(number);
